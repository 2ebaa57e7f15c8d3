#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// The battlefield under the battle screen, as something to press: it passes the pointer on to BattleMainTouch.
class BattleMainTouchBase : public ComponentBase, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { OnPointerDownCallback(event); }
  void OnDrag(const PointerEvent& event) override { OnDragCallback(event); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerUpCallback(event); }

  ActionOf<const PointerEvent&> OnPointerDownCallback;
  ActionOf<const PointerEvent&> OnDragCallback;
  ActionOf<const PointerEvent&> OnPointerUpCallback;

  TEMPLATE_FIELDS(BattleMainTouchBase, ComponentBase, )
};

}  // namespace velmarsk
