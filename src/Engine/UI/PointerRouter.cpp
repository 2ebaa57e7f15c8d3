/*
 * Dispatch reads the input for a frame, finds the frontmost object under the pointer, and runs
 * hover, press or drag, release and wheel in that order. They share _event, which also remembers
 * where the press began. Press chooses the targets, Drag and Release go on using them wherever the
 * pointer is, and Release clears them again.
 */
#include "Engine/UI/PointerRouter.h"

#include <algorithm>

#include "Engine/Base/Guard.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Graphic.h"

namespace velmarsk {
namespace {

/// A press that strays less than this, in screen units, is still a tap.
constexpr float kDragThreshold = 14;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(Ref<GameObject> object) {
  std::vector<Ref<Component>> handlers = object ? object->GetComponents<Component>() : std::vector<Ref<Component>>();
  std::erase_if(handlers, [](Ref<Component> one) { return !one->IsRunning() || !one.As<Handler>(); });
  return handlers;
}

template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) {
    object = object->Parent();
  }
  return object;
}

// An empty object yields no handlers, so callers may pass the result of NearestWith unchecked.
template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Component> component : HandlersOn<Handler>(object)) {
    // An earlier handler may have closed the window.
    if (component && component->IsRunning()) {
      Guard(object->Path(), [&] { (*component.As<Handler>().*method)(event); });
    }
  }
}

bool IsHit(const DrawItem& item, Vec2 point) {
  const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
  if (!graphic || !graphic->hitTarget || !item.state.blocksPointer || !item.state.clip.Contains(point)) {
    return false;
  }
  // Testing in the object's own space makes turned and scaled rectangles work. One scaled to
  // nothing has determinant 0, which isnormal rejects before the inverse is taken.
  const Affine toScreen = item.state.worldToScreen * graphic->Object().LocalToWorld();
  return std::isnormal(toScreen.Determinant()) &&
         graphic->Object().GetRect().Local().Contains(toScreen.Inverse().Point(point));
}

}  // namespace

std::vector<Ref<GameObject>> PointerRouter::HitAll(Vec2 screenPoint) {
  std::vector<Ref<GameObject>> hits;
  for (const DrawItem& item : CollectDrawables()) {
    if (IsHit(item, screenPoint)) {
      hits.emplace(hits.begin(), item.drawable->Object());
    }
  }
  return hits;
}

Ref<GameObject> PointerRouter::Hit(Vec2 screenPoint) {
  const std::vector<Ref<GameObject>> hits = HitAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

void PointerRouter::Dispatch() {
  // The event is replaced whole, so the press position has to be carried over by hand.
  _event = {Input::PointerPosition(), Input::PointerDelta(), _event.pressPosition, Input::Wheel()};
  const bool moved = _event.delta != Vec2(0);
  const bool wheeled = _event.wheel != Vec2(0);
  if (!moved && !wheeled && !Input::WasPointerPressed() && !Input::WasPointerReleased()) {
    return;
  }

  const Ref<GameObject> hit = Hit(_event.position);
  Hover(hit);
  // Press comes before release, so a tap that begins and ends within one frame still gives down,
  // up and click.
  if (Input::WasPointerPressed()) {
    Press(hit);
  } else if (moved && _dragTarget) {
    Drag();
  }
  if (Input::WasPointerReleased()) {
    Release(hit);
  }
  if (wheeled) {
    Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, _event);
  }
}

void PointerRouter::Hover(Ref<GameObject> hit) {
  std::vector<Ref<GameObject>> now;
  for (Ref<GameObject> object = hit; object; object = object->Parent()) {
    now.push_back(object);
  }
  // An object in both chains hears nothing: going from one child of a button to another neither
  // leaves nor enters the button.
  const std::vector<Ref<GameObject>> before = std::exchange(_hovered, now);
  for (const Ref<GameObject> object : before) {
    if (std::ranges::count(now, object) == 0) {
      Send(object, &HoverHandler::OnPointerExit, _event);
    }
  }
  for (const Ref<GameObject> object : now) {
    if (std::ranges::count(before, object) == 0) {
      Send(object, &HoverHandler::OnPointerEnter, _event);
    }
  }
}

void PointerRouter::Press(Ref<GameObject> hit) {
  _event.pressPosition = _event.position;
  _pressed = NearestWith<PressHandler>(hit);
  // Sought apart from the press, so a button in a scroll view gets the press while the view stands
  // by for the drag.
  _dragTarget = NearestWith<DragHandler>(hit);
  _selected = _pressed;
  Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
  if (!_dragging) {
    // Pressed at (100, 100), the pointer is still tapping at (109, 109), 12.7 away, and drags at
    // (110, 110), 14.1 away.
    if (glm::distance(_event.position, _event.pressPosition) < kDragThreshold) {
      return;
    }
    _dragging = true;
    // An object that takes both keeps its press and can still be clicked after the drag. Otherwise
    // _pressed is emptied here, so Release sends no click.
    if (_pressed != _dragTarget) {
      Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    }
    Send(_dragTarget, &DragHandler::OnBeginDrag, _event);
  }
  Send(_dragTarget, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release(Ref<GameObject> hit) {
  const Ref<GameObject> pressed = std::exchange(_pressed, nullptr);
  const Ref<GameObject> dragged = std::exchange(_dragTarget, nullptr);
  // Decided before OnPointerUp is sent, as that handler may change what lies under the pointer.
  const bool isClick = pressed && NearestWith<PressHandler>(hit) == pressed;
  Send(pressed, &PressHandler::OnPointerUp, _event);
  if (isClick) {
    Send(pressed, &PressHandler::OnPointerClick, _event);
  }
  if (std::exchange(_dragging, false)) {
    Send(dragged, &DragHandler::OnEndDrag, _event);
  }
}

}  // namespace velmarsk
