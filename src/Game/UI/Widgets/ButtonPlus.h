#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Base/Action.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

class AudioClip;
class Button;

enum class UIButtonEvent { CLICK = 0, DOWN = 1, UP = 2, EXIT = 3, PRESS = 4 };

/// The feel of a button: it shrinks and sounds when pressed, and can rest for a while after a click.
class ButtonPlus : public Component, public PressHandler, public HoverHandler {
 public:
  /// Only clicks can be listened to.
  void AddListener(const ActionOf<ButtonPlus&>& action, UIButtonEvent buttonEvent = UIButtonEvent::CLICK);
  void RemoveAllListeners() { onClick = nullptr; }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { GrowBack(); }
  void OnPointerExit(const PointerEvent&) override { GrowBack(); }
  void OnPointerClick(const PointerEvent&) override;

  /// Runs on every click, even while the Button is not interactable.
  ActionOf<ButtonPlus&> onClick;

  /// In seconds; only a value above 0.1 counts. The Button is not interactable meanwhile.
  float cooldownTime = 0;
  float scale = 0.9f;
  float scaleDuration = 0.1f;
  /// What it grows back to. Whoever scales the button sets this as well.
  Vec3 LocalScale{1};
  /// The sound of a press: the clip, or else the one of this name under "Audio/".
  AssetPtr<AudioClip> soundAudio;
  std::string soundName;

 protected:
  void WhenWoken() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  bool HasCooldown() const;
  void CoolDown();
  void GrowBack();
  Task<> ScaleTo(Vec3 to);

  Ref<Button> _button;
  bool _isCooldown = false;
  float _cooldownTimer = 0;

  TEMPLATE_FIELDS(ButtonPlus, Component, cooldownTime, scale, scaleDuration, LocalScale, soundAudio, soundName)
};

}  // namespace velmarsk
