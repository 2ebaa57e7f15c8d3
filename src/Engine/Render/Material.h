#pragma once

#include <array>

#include <boost/describe.hpp>

#include "Engine/Assets/Asset.h"

namespace velmarsk {

BOOST_DEFINE_ENUM_CLASS(Blend, Normal, Add)

/// A way of drawing that any drawable can be given: `<Material grey="true"/>` or `<Material blend="add"/>`.
class Material : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".material"};

  explicit Material(const AssetFile& file);

  bool grey = false;
  Blend blend = Blend::Normal;
};

}  // namespace velmarsk
