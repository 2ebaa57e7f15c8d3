#pragma once

#include <algorithm>

namespace velmarsk {

/// How full a bar of `done` out of `target` is, from 0 to 1. Nothing is full of a target of 0.
inline float TaskFill(int done, int target) {
  if (target <= 0 || done <= 0) {
    return 0;
  }
  return std::min(static_cast<float>(done) / static_cast<float>(target), 1.0f);
}

}  // namespace velmarsk
