#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// A reward box: shut, shut with a red dot, or open. Whoever places it binds its click.
class ButtonRewardBase : public ComponentBase {
 public:
  Ref<GameObject> UnclaimedImg;
  Ref<GameObject> RedDot;
  Ref<GameObject> ClaimedImg;

  Action UnclaimedAction;
  Action CanClaimAction;
  Action ClaimedAction;

  TEMPLATE_FIELDS(ButtonRewardBase, ComponentBase, UnclaimedImg, RedDot, ClaimedImg)
};

}  // namespace velmarsk
