#include "Game/UI/Guide/GuideMain.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Host.h"
#include "Engine/Render/DrawState.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Toggle.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/UnLock/UnLockManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kFingerTween = "UP_AND_OWN";
constexpr std::string_view kScaleTween = "SCALE";
/// Frames that a later step's target has to turn up in.
constexpr int kMostWaits = 61;
/// The rectangle is a little larger than its target, so that a tap on the target's very edge counts.
constexpr float kRectMargin = 1.02f;
/// Squared; closer than this the target counts as standing still.
constexpr float kStillDistance = 9.9999994e-11f;

/// Only an object that is switched on can be tapped, and so only such a one counts as found.
Ref<GameObject> FindTarget(std::string_view path) {
  const Ref<GameObject> target = UIManager::Instance().Object().Find(path);
  return target && target->IsActiveInHierarchy() ? target : nullptr;
}

/// Where the target lies in the world: the rectangle of a control, or else the point of any other object.
Rect BoundsOf(const GameObject& target) {
  return target.HasRect() ? target.GetRect().WorldBounds() : Rect::Around(Vec2(target.Position()), Vec2(0));
}

/// The hand hangs below and to the right of the pointer. Near the bottom or the right of the screen that would take it
/// off the screen, so there it is mirrored to the other side.
Vec3 HandSide(const GameObject& pointer, Vec2 worldPoint) {
  constexpr float kHandRoom = 280;
  const Vec2 onScreen = DrawState::Of(pointer).worldToScreen.Point(worldPoint);
  return {onScreen.x > kScreenSize.x - kHandRoom ? -1.0f : 1.0f, onScreen.y < kHandRoom ? -1.0f : 1.0f, 1.0f};
}

bool HasMoved(const Rect& from, const Rect& to) {
  const Vec2 shift = to.Center() - from.Center();
  const Vec2 growth = to.Size() - from.Size();
  return glm::dot(shift, shift) >= kStillDistance || glm::dot(growth, growth) >= kStillDistance;
}

}  // namespace

void GuideMain::OnBase() {
  _view->OnClickNextGuid = {this, &GuideMain::NextGuid};
}

void GuideMain::OnShow() {
  LogicOf::OnShow();
  FinishOpening();
  const GuideSteps& steps = _view->Para.Get<GuideSteps>(0);
  _view->GuideQueue.assign(steps.begin(), steps.end());
  if (_view->GuideQueue.empty()) {
    Close();
    return;
  }
  const int first = _view->GuideQueue.front();
  _view->GuideQueue.pop_front();
  InitUI(first);
  if (_view->IsRunning()) {
    StartPointerAnimation();
  }
}

void GuideMain::Close() {
  Tween::KillAll(kFingerTween);
  Tween::KillAll(kScaleTween);
  UIManager::Instance().CloseUI(UIDataInfo::GuideMain);
}

void GuideMain::NextGuid() {
  if (_view->GuideQueue.empty()) {
    Close();
    return;
  }
  const int next = _view->GuideQueue.front();
  _view->GuideQueue.pop_front();
  // A skip while a step is being placed drops that placement, so that two never run at once.
  Routines::Stop(_placing);
  _placing = _view->StartRoutine(SetUI(next));
}

void GuideMain::InitUI(int stepId) {
  const Ref<GameObject> target = FindTarget(StepOf(stepId).BtnPath);
  if (!target) {
    Close();
    return;
  }
  Remember(target);
  PlaceOver(target);
  ShowPointer(true);
}

Task<> GuideMain::SetUI(int stepId) {
  ShowPointer(false);
  const std::string path = StepOf(stepId).BtnPath;
  Ref<GameObject> target = FindTarget(path);
  for (int waits = 0; !target && waits < kMostWaits; ++waits) {
    co_await Wait::EndOfFrame();
    target = FindTarget(path);
  }
  if (!target) {
    Close();
    co_return;
  }
  Remember(target);

  if (const Ref<ScrollView> scrollView = target->GetComponentInParent<ScrollView>()) {
    LayoutDriver::Rebuild(scrollView->Object());
    co_await Wait::EndOfFrame();
    if (target && scrollView) {
      UITools::ScrollToTargetElement(scrollView, target);
    }
  }

  // The target may still slide or grow into place, as a window does that opens; the step waits until it is still, or
  // as long as for a missing target, so that one that never rests (a pulsing button) cannot lock the screen.
  Rect placed{};
  for (int waits = 0; target && waits < kMostWaits && HasMoved(placed, BoundsOf(*target)); ++waits) {
    placed = BoundsOf(*target);
    PlaceOver(target);
    co_await Wait::EndOfFrame();
  }
  if (!target || !target->IsActiveInHierarchy()) {
    Close();
    co_return;
  }
  ShowPointer(true);
}

const cfg::GuideStep& GuideMain::StepOf(int stepId) {
  if (const cfg::GuideStep* step = Tables().TBGuideStep.GetOrDefault(stepId)) {
    return *step;
  }
  Close();  // An overlay with nothing to point at would block the whole screen.
  return Tables().TBGuideStep[stepId];
}

void GuideMain::Remember(Ref<GameObject> target) const {
  _view->TargetButton = target->GetComponent<Button>();
  _view->TargetToggle = _view->TargetButton ? nullptr : target->GetComponent<Toggle>();
}

void GuideMain::PlaceOver(Ref<GameObject> target) const {
  const Rect bounds = BoundsOf(*target);
  const Vec2 parentScale(_view->ClickRect->Parent()->WorldScale());
  _view->ClickRect->SetPosition(bounds.Center());
  _view->ClickRect->GetRect().SetSize(bounds.Size() / parentScale * kRectMargin);
  _view->PointerRect->SetPosition(bounds.Center());
  _view->PointerRect->SetLocalScale(HandSide(*_view->PointerRect, bounds.Center()));
}

void GuideMain::ShowPointer(bool isShown) const {
  _view->ClickRect->SetActive(isShown);
  _view->PointerRect->SetActive(isShown);
}

void GuideMain::StartPointerAnimation() const {
  const Ref<GameObject> hand = _view->PointerHandImage->Object();
  const Vec3 rest = hand->LocalPosition();
  hand->SetLocalPosition(Vec2(rest.x, rest.y + _view->offsetY));
  const Tween finger =
      Tween::MoveY(hand, rest.y, _view->fingerInterval, Tween::Space::Local).SetEase(_view->fingerEase);
  const Tween pulse = Tween::Scale(_view->PointerImage->Object(), _view->pointScale, _view->scaleInterval)
                          .SetId(std::string(kScaleTween));
  Tween::Sequence(_view)
      .Append(finger)
      .Join(pulse)
      .SetEase(_view->scaleEase)
      .SetLoops(Tween::kEndless, Tween::Loop::YoYo)
      .SetId(std::string(kFingerTween))
      .Unscaled();
}

void GuideMain::FinishOpening() const {
  // The rectangle is placed where the target lies on the screen. A frame that still grows as it pops in would carry
  // it away from there, so the overlay starts at its full size.
  if (const Ref<Animator> opening = _view->Object().GetComponentInParent<Animator>()) {
    opening->Replay(1);
  }
}

}  // namespace velmarsk
