#pragma once

#include "Game/UI/Guide/SystemOpenPopBase.h"
#include "Game/UI/UnLock/FunctionType.h"

namespace velmarsk {

/// Announces the feature of its parameter 0. A request to close waits for the entrance to end; the window then closes
/// itself once the icon has reached the feature's button, or at once if the main screen has no such button.
class SystemOpenPop : public LogicOf<SystemOpenPopBase> {
 public:
  void OnShow() override;
  void Close() override;

  void Init(FunctionType type);
  bool IsPlaying() const { return _isPlaying; }

 private:
  void ShowTitle();
  void EndEntrance() { _isPlaying = false; }
  void Land();
  void CloseWindow() const;
  /// Runs `then` when the clip that the animator plays now has ended.
  void AfterClip(Ref<Animator> animator, const Action& then) const;
  Vec2 FinalPoint() const;

  bool _isPlaying = false;
};

}  // namespace velmarsk
