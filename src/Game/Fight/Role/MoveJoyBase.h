#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// An on-screen pad. Nothing in the battle sets its callbacks: movement comes from the virtual joystick.
class MoveJoyBase : public ComponentBase, public PressHandler, public DragHandler {
 public:
  void SetVisible(bool visible);

  void OnPointerDown(const PointerEvent& event) override { OnPointerDownCallBack(event); }
  void OnDrag(const PointerEvent& event) override { OnPointerDragCallBack(event); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerUpCallBack(event); }

  Ref<GameObject> baseNode;
  Ref<GameObject> joystick;
  Ref<GameObject> joystickBg;
  ActionOf<const PointerEvent&> OnPointerDownCallBack;
  ActionOf<const PointerEvent&> OnPointerDragCallBack;
  ActionOf<const PointerEvent&> OnPointerUpCallBack;

  TEMPLATE_FIELDS(MoveJoyBase, ComponentBase, baseNode, joystick, joystickBg)
};

}  // namespace velmarsk
