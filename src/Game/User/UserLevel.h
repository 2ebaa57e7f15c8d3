#pragma once

#include <optional>

#include "Engine/Base/Lifetime.h"
#include "Engine/Tween/Tween.h"

namespace velmarsk {

class UserManager;

/// The part of UserManager that moves its `Level` and `Exp`. New experience is stored at once as the target; the two
/// fields then climb to it a level at a time, with a fill of the bar and a window for each.
class UserLevel : public Tracked {
 public:
  explicit UserLevel(UserManager& user) : _user(user) {}

  /// Abandons a climb.
  void Load();
  /// Takes more experience at the level shown as a gain on top of the target, and anything else as a total.
  void Set(int level, int exp);
  /// The level never falls, and stops at the table's last with a full bar.
  void SetTotal(int level, int exp);

 private:
  struct Progress {
    int level;
    int exp;
  };

  static Progress CarryOver(Progress progress);
  void Advance();
  void RunBarTo(int exp, const Action& then);
  void ShowExp(int exp);
  void LevelUp();

  UserManager& _user;
  /// None once the fields have reached it.
  std::optional<Progress> _target;
  Tween _bar;
};

}  // namespace velmarsk
