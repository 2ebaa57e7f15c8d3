#pragma once

#include <deque>

#include "Engine/Tween/Ease.h"
#include "Engine/UI/PointerEvents.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Button;
class Image;
class Toggle;

/// The view of the forced guide: an overlay over the whole screen that lets a tap through only inside `ClickRect`,
/// where it works the control that the current step points at.
class GuideMainBase : public BaseUI, public PressHandler {
 public:
  /// A tap inside the shown rectangle works the target and moves on. Any other tap, and any tap while the rectangle is
  /// hidden because the next step is still being placed, does nothing.
  void OnPointerClick(const PointerEvent& event) override;
  /// Moves on without working the target.
  void NextGuid() { OnClickNextGuid(); }

  /// Whether a point of the screen lies inside the rectangle as it is drawn.
  bool IsInsideClickRect(Vec2 screenPoint) const;

  Ref<GameObject> ClickRect;
  Ref<GameObject> PointerRect;
  Ref<Image> PointerHandImage;
  Ref<Image> PointerImage;

  /// The steps still to show, as TBGuideStep ids.
  std::deque<int> GuideQueue;

  /// How far the hand bobs, in its own units, and how it paces that.
  float offsetY = 6;
  float fingerInterval = 0.8f;
  Ease fingerEase = Ease::InOutSine;
  /// How far the pointer swells, and how it paces that; `scaleEase` paces the whole loop.
  float pointScale = 1.2f;
  float scaleInterval = 0.8f;
  Ease scaleEase = Ease::InOutSine;

  Action OnClickNextGuid;

  /// What the current step works: its button, or else its toggle. Empty while a step is being placed.
  Ref<Button> TargetButton;
  Ref<Toggle> TargetToggle;

  TEMPLATE_FIELDS(GuideMainBase, BaseUI, ClickRect, PointerRect, PointerHandImage, PointerImage, offsetY,
                  fingerInterval, fingerEase, pointScale, scaleInterval, scaleEase, NextGuid)
};

}  // namespace velmarsk
