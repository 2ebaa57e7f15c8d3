/*
 * Turns presses and releases on the battlefield into world points and emits them as
 * BattleMainTouchChanged. Both callbacks end in Report, which differs only in the pressed flag;
 * drags are bound to an empty handler.
 */
#include "Game/UI/BattleMain/BattleMainTouch.h"

#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"

namespace velmarsk {

void BattleMainTouch::OnBase() {
  _view->OnPointerDownCallback = {this, &BattleMainTouch::OnPointerDown};
  _view->OnPointerUpCallback = {this, &BattleMainTouch::OnPointerUp};
  _view->OnDragCallback = {this, [](const PointerEvent&) {}};
}

void BattleMainTouch::OnPointerDown(const PointerEvent& event) {
  Report(true, event.position);
}

void BattleMainTouch::OnPointerUp(const PointerEvent& event) {
  Report(false, event.position);
}

void BattleMainTouch::Report(bool pressed, Vec2 screenPoint) {
  // Without a main camera the event still goes out, with the origin as its point.
  Vec3 world(0);
  if (const Ref<Camera> camera = Camera::Main()) {
    world = Vec3(camera->ScreenToWorld(screenPoint), 0);
  } else {
    Log::Error("Main Camera not found!");
  }
  EventCenter::Instance().Emit<Arguments>(EventId::BattleMainTouchChanged, Arguments{pressed, world});
}

}  // namespace velmarsk
