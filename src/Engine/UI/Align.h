#pragma once

#include <boost/describe.hpp>

#include "Engine/Base/Math.h"

namespace velmarsk {

BOOST_DEFINE_ENUM_CLASS(Align, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// How much of the free room lies to the left of and below what is aligned.
inline Vec2 ShareOf(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace velmarsk
