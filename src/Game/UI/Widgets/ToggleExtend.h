#pragma once

#include "Engine/UI/Toggle.h"

namespace velmarsk {

/// A toggle that swaps its icon for a check mark and changes its size. Bind it to itself: onChanged="IsOnState".
class ToggleExtend : public Toggle {
 public:
  /// Brings the look in line with the state.
  void IsOnState() const;

  Ref<GameObject> checkMarkobj;
  OptionalRef<GameObject> iconOBJ;
  /// A size counts only when both of its numbers are above 0.
  Vec2 onSize;
  Vec2 offSize;

  TEMPLATE_FIELDS(ToggleExtend, Toggle, checkMarkobj, iconOBJ, onSize, offSize, IsOnState)
};

}  // namespace velmarsk
