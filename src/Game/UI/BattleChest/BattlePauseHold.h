#pragma once

namespace velmarsk {

struct UIDataInfo;

/// The battle windows share one pause. A window that closes hands it back only when it was the last to hold it: no
/// other battle window is open or loading, the role is not dead, and the battle scene is still there.
class BattlePauseHold {
 public:
  /// Resumes the battle unless something other than `closing` still holds it. Null for a holder that is no window.
  static void Release(const UIDataInfo* closing);
  static void Release(const UIDataInfo& closing) { Release(&closing); }
  /// Whether a battle window other than `closing` is open or loading, or the battle has ended.
  static bool IsHeldBesides(const UIDataInfo* closing);
};

}  // namespace velmarsk
