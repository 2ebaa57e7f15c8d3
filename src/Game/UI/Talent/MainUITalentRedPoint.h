#pragma once

#include "Game/UI/Talent/MainUITalentRedPointBase.h"

namespace velmarsk {

class Arguments;
enum class FunctionType;

/// Lights the talent tab while the feature is open and the next talent of either kind can be unlocked.
class MainUITalentRedPoint : public LogicOf<MainUITalentRedPointBase> {
 public:
  /// Whether the tab should show its point now.
  static bool IsShown();

  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Refresh() const;
  void OnLockUpdate(const FunctionType& type) const;
  void OnTalentUnlock(const Arguments& /*unlock*/) const { Refresh(); }
  void OnLevelChange(int /*level*/) const { Refresh(); }
};

}  // namespace velmarsk
