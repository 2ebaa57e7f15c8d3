#pragma once

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// A tab button that grows while it is pointed at.
class NavigationBtn : public Component, public PressHandler, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Object().SetLocalScale(kGrown); }
  void OnPointerClick(const PointerEvent&) override { Object().SetLocalScale(kGrown); }
  void OnPointerExit(const PointerEvent&) override { Object().SetLocalScale(1); }

 private:
  static constexpr float kGrown = 1.2f;

  TEMPLATE_FIELDS(NavigationBtn, Component, )
};

}  // namespace velmarsk
