/*
 * Styles a pooled number, plays its tween and hands the object back to the pool. The Show methods
 * go through Style, which stores the target scale before PlayAni, because the sequence reads it
 * while it is built. AniComplete then clears what the run left behind.
 */
#include "Game/UI/BattleMain/FightTips.h"

#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

constexpr float kNormalGrowth = 1.5f;
constexpr float kHalfFaded = 0.5f;
constexpr int kCriticalScaleConfig = 539;

}  // namespace

void FightTips::OnBase() {
  // At binding, before the first number styles it: a critical's enlarged scale must never become the rest scale.
  _initLocalScale = _view->LocalScale();
  _isInit = true;
}

void FightTips::OnEnabled() {
  if (_isInit) {
    _view->SetLocalScale(_initLocalScale);
  }
}

void FightTips::ShowDmgTip(int number) {
  Style(number, kWhite, false, kNormalGrowth);
}

void FightTips::ShowCureTip(int number) {
  Style(number, _cureColor, false, kNormalGrowth);
}

void FightTips::ShowDeBuffTip(int number) {
  Style(number, _deBuffColor, false, kNormalGrowth);
}

void FightTips::ShowCriticalTip(int number) {
  const auto scale = static_cast<float>(GameTool::GetDataConfig<int>(kCriticalScaleConfig));
  // The same value is the target of the growth, so a critical stands at full size from the start,
  // while the other kinds grow to 1.5.
  _view->SetLocalScale(Vec3(scale));
  Style(number, _criticalColor, true, scale);
}

void FightTips::Style(int number, Color color, bool background, float scaleUp) {
  if (_view->bg->IsActiveSelf() != background) {
    _view->bg->SetActive(background);
  }
  _view->numberText->SetColor(color);
  _view->numberText->SetText(std::to_string(number));
  _scaleUp = Vec3(scaleUp);
  PlayAni();
}

void FightTips::PlayAni() {
  if (!_aniSequence.IsAlive() || !_aniSequence.IsPlaying()) {
    InitializeAniSequence();
  }
  _aniSequence.Restart();
}

void FightTips::InitializeAniSequence() {
  _aniSequence.Kill();
  const Ref<GameObject> object = &_view->Object();
  const float rest = object->LocalPosition().y;
  // The rise and the growth share the first 0.3 s and the fade takes the next 0.3 s. From a local
  // y of 20 the number ends at 30.
  _aniSequence = Tween::Sequence(this)
                     .Append(Tween::MoveY(object, rest + kRise, DTime, Tween::Space::Local))
                     .Join(Tween::Scale(object, _scaleUp, DTime))
                     .Append(Tween::Fade(_view->numberText, kHalfFaded, DTime))
                     .KeepForReuse()
                     .OnComplete({this, &FightTips::AniComplete})
                     .Pause();
}

void FightTips::AniComplete() {
  // The fade ends at half alpha, which the pooled text would otherwise carry into its next use.
  _view->numberText->SetAlpha(1);
  _aniSequence.Kill();
  _aniSequence = {};
  Recycle();
}

void FightTips::Recycle() {
  PoolManager::Instance().Push(ObjName, &_view->Object());
}

}  // namespace velmarsk
