#pragma once

#include <string_view>

#include "Engine/Tween/Ease.h"
#include "Game/Common/BaseUI.h"

namespace velmarsk {

class Animator;
class Image;
class TextPlus;

/// The view of the window that announces a feature as it opens. Its icon springs up, the title follows, and on closing
/// the icon flies down to the feature's button, where a flash marks it.
class SystemOpenPopBase : public BaseUI {
 public:
  void SetDesc(std::string_view key);

  Ref<TextPlus> _descText;
  Ref<Image> Icon;
  /// The sparkle behind the icon, which stays behind when the icon leaves.
  Ref<GameObject> StarIcon;
  /// The feature's button on the main screen; empty when it is not there.
  Ref<GameObject> FinalPos;
  Ref<Animator> TitleAnimator;
  Ref<Animator> IconAnimator;
  /// Plays at the button once the icon has arrived.
  Ref<Animator> TargetAnimator;

  /// How the icon travels to the button, in seconds, and how it then fades.
  float MoveDuration = 1;
  Ease MoveEase = Ease::Flash;
  float FadeDuration = 0.5f;
  Ease FadeEase = Ease::Flash;

  TEMPLATE_FIELDS(SystemOpenPopBase, BaseUI, _descText, Icon, StarIcon, TitleAnimator, IconAnimator, TargetAnimator,
                  MoveDuration, MoveEase, FadeDuration, FadeEase)
};

}  // namespace velmarsk
