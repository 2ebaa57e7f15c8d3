/*
 * Animates a button's press, plays its sound and lets it rest after a click. OnPointerDown starts
 * the shrink; release and pointer exit start the way back to LocalScale, through the same ScaleTo
 * coroutine. OnPointerClick calls the listeners first and then starts the rest, which CoolDown
 * counts down once per update. That update is registered while the component is enabled, so a rest
 * pauses while it is disabled and goes on afterwards.
 */
#include "Game/UI/Widgets/ButtonPlus.h"

#include "Core/Frame/MonoManager.h"
#include "Core/Sound/SoundManager.h"
#include "Core/Sound/SoundPath.h"
#include "Engine/Base/Time.h"
#include "Engine/UI/Button.h"
#include "Game/Const/KeyId.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {

void ButtonPlus::AddListener(const ActionOf<ButtonPlus&>& action, UIButtonEvent buttonEvent) {
  if (buttonEvent == UIButtonEvent::CLICK) {
    onClick += action;
  }
}

void ButtonPlus::WhenWoken() {
  _button = Object().GetComponent<Button>();
}

void ButtonPlus::WhenEnabled() {
  MonoManager::Instance().AddUpdateAction({this, &ButtonPlus::CoolDown});
}

void ButtonPlus::WhenDisabled() {
  MonoManager::Instance().RemoveUpdateAction({this, &ButtonPlus::CoolDown});
}

void ButtonPlus::OnPointerDown(const PointerEvent&) {
  Routines::Start(this, ScaleTo(Object().LocalScale() * scale));
  if (soundAudio) {
    SoundManager::Instance().PlayEffectByClip(soundAudio);
  } else if (!soundName.empty()) {
    SoundManager::Instance().PlayEffect(fmt::format("{}{}", SoundPath::Path, soundName));
  }
}

void ButtonPlus::OnPointerClick(const PointerEvent&) {
  onClick(*this);
  if (!HasCooldown()) {
    return;
  }
  if (_isCooldown) {
    UITools::ShowWarningTip(KeyId::error_tips_click);
    return;
  }
  _button->interactable = false;
  _isCooldown = true;
  _cooldownTimer = cooldownTime;
}

bool ButtonPlus::HasCooldown() const {
  constexpr float kShortestCooldown = 0.1f;
  // A missing Button counts as having no cooldown, which is what lets OnPointerClick and CoolDown
  // use _button without a check of their own.
  return _button && cooldownTime > kShortestCooldown;
}

void ButtonPlus::CoolDown() {
  if (!_isCooldown || !HasCooldown()) {
    return;
  }
  _cooldownTimer -= Time::Delta();
  if (_cooldownTimer <= 0) {
    _isCooldown = false;
    _button->interactable = true;
  }
}

void ButtonPlus::GrowBack() {
  Routines::Start(this, ScaleTo(LocalScale));
}

Task<> ButtonPlus::ScaleTo(Vec3 to) {
  const Vec3 from = Object().LocalScale();
  const double start = Time::Now();
  // With a duration of 0 the loop is skipped, so nothing is divided by it and the scale jumps to
  // its end. Otherwise, 0.05 s into 0.1 s, going from 1 to 0.9 gives 0.95.
  while (Time::Now() - start < scaleDuration) {
    Object().SetLocalScale(Lerp(from, to, static_cast<float>(Time::Now() - start) / scaleDuration));
    co_await Wait::Frame();
  }
  // At the lobby's 30 frames a second the last frame inside the duration is a third of the way short.
  Object().SetLocalScale(to);
}

}  // namespace velmarsk
