/*
 * Plays the announcement of a new feature as a chain of timed steps. Init starts the icon's clip,
 * whose end starts the title's, whose end allows closing. Close then sends the icon to the
 * feature's button, Land plays the flash there, and the window closes after it. `_isPlaying`
 * guards the chain against taps, and an empty `FinalPos` cuts it short.
 */
#include "Game/UI/Guide/SystemOpenPop.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

/// UnLockManager hands the feature over as itself; a plain number does as well.
FunctionType TypeIn(const Arguments& para) {
  const FunctionType* type = para.Find<FunctionType>(0);
  return type ? *type : static_cast<FunctionType>(para.Get<int>(0));
}

/// Only a button that is shown is worth flying to.
Ref<GameObject> FindButton(std::string_view path) {
  const Ref<ComponentLogic> mainScreen = UIManager::Instance().MainUI;
  const Ref<GameObject> button = mainScreen ? mainScreen->Base().Object().Find(path) : nullptr;
  return button && button->IsActiveInHierarchy() ? button : nullptr;
}

}  // namespace

void SystemOpenPopBase::SetDesc(std::string_view key) {
  _descText->SetText(key);
}

void SystemOpenPop::OnShow() {
  LogicOf::OnShow();
  Init(TypeIn(_view->Para));
}

void SystemOpenPop::Init(FunctionType type) {
  // All three are stopped first, so that each clip starts only when its turn comes.
  for (const Ref<Animator> animator : {_view->TitleAnimator, _view->IconAnimator, _view->TargetAnimator}) {
    animator->SetEnabled(false);
  }
  const cfg::Systemopen& row = Tables().TBSystemopen[static_cast<int>(type)];
  UITools::SetIconSprite(_view->Icon, fmt::format("{}{}", ResPath::GuideIconPath, row.Icon));
  _view->SetDesc(row.Name);
  // Looked up once, as the window opens. The button can vanish later, so Land checks it again.
  _view->FinalPos = FindButton(row.BtnPath);

  _view->IconAnimator->SetEnabled(true);
  _isPlaying = true;
  AfterClip(_view->IconAnimator, {this, &SystemOpenPop::ShowTitle});
}

void SystemOpenPop::ShowTitle() {
  _view->TitleAnimator->SetEnabled(true);
  AfterClip(_view->TitleAnimator, {this, &SystemOpenPop::EndEntrance});
}

void SystemOpenPop::Close() {
  // A request during the entrance or the flight is dropped, not remembered.
  if (_isPlaying) {
    return;
  }
  if (!_view->FinalPos) {  // Nothing to fly to; the window must still be able to close.
    CloseWindow();
    return;
  }
  _view->StarIcon->SetActive(false);
  // The icon's clip must not go on driving it while the tween moves it.
  _view->IconAnimator->SetEnabled(false);
  // Stays true until the window closes, so a second tap cannot start another flight.
  _isPlaying = true;
  const Ref<GameObject> traveller = _view->Icon->Object().Parent();
  Tween::Sequence(this)
      .Append(Tween::Move(traveller, FinalPoint(), _view->MoveDuration).SetEase(_view->MoveEase))
      .Append(Tween::Fade(Ref<Tintable>(_view->Icon), 0, _view->FadeDuration).SetEase(_view->FadeEase))
      .Unscaled()
      .OnComplete({this, &SystemOpenPop::Land});
}

void SystemOpenPop::Land() {
  if (!_view->FinalPos) {  // The main screen went away meanwhile.
    CloseWindow();
    return;
  }
  // The point is worked out afresh, as the button may have moved during the flight.
  _view->TargetAnimator->Object().SetPosition(FinalPoint());
  _view->TargetAnimator->SetEnabled(true);
  AfterClip(_view->TargetAnimator, {this, &SystemOpenPop::CloseWindow});
}

void SystemOpenPop::CloseWindow() const {
  UIManager::Instance().CloseUI(UIDataInfo::SystemOpenPop);
}

void SystemOpenPop::AfterClip(Ref<Animator> animator, const Action& then) const {
  // Unscaled, so the chain goes on even while the game's time is slowed or stopped.
  Tween::After(animator->ClipLength(), then).Unscaled();
}

Vec2 SystemOpenPop::FinalPoint() const {
  // Needs `FinalPos`, which both callers check first.
  const GameObject& button = *_view->FinalPos;
  return button.HasRect() ? button.GetRect().WorldBounds().Center() : Vec2(button.Position());
}

}  // namespace velmarsk
