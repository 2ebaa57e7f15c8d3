#pragma once

#include "Engine/Base/Task.h"
#include "Game/UI/Guide/GuideMainBase.h"

namespace cfg {
struct GuideStep;
}

namespace velmarsk {

/// Leads the player through the steps of a guide, the window's parameter 0, and closes after the last. A step whose
/// target does not turn up closes it too, and so does a tap that leaves no step to show.
class GuideMain : public LogicOf<GuideMainBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;

  /// The next step, or the end.
  void NextGuid();
  /// Points at a later step: waits for its target to be there, scrolls it into view, and follows it until it stands
  /// still. The rectangle and the pointer are hidden meanwhile.
  Task<> SetUI(int stepId);
  /// Points at the first step at once. A target that is not there closes the guide.
  void InitUI(int stepId);

 private:
  const cfg::GuideStep& StepOf(int stepId);
  /// Takes the target's button, or else its toggle.
  void Remember(Ref<GameObject> target) const;
  void PlaceOver(Ref<GameObject> target) const;
  void ShowPointer(bool isShown) const;
  void StartPointerAnimation() const;
  void FinishOpening() const;

  /// The placement of the step under way.
  Lifetime _placing;
};

}  // namespace velmarsk
