/*
 * Adjusts the draw state for what lies below a canvas or clip rectangle: canvases replace the
 * order and reset the clipping, while clip rectangles can only narrow it.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void Canvas::Apply(DrawState& state) const {
  state.inCanvas = true;
  state.order = {state.order.onScreenCanvas, sortingLayer, sortingOrder, -Object().Position().z};
  state.clip = DrawState().clip;
}

void Canvas::WhenAttached() {
  Object().EnsureRect();
}

void ScreenCanvas::Apply(DrawState& state) const {
  state.worldToScreen = {};
  state.order.onScreenCanvas = true;
  // Comes last because the base carries onScreenCanvas over from the state into the new order.
  Canvas::Apply(state);
}

void ScreenCanvas::WhenAttached() {
  Object().EnsureRect().SetSize(kScreenSize);
  Object().SetPosition(kScreenSize / 2.0f);
}

void ClipRect::Apply(DrawState& state) const {
  state.clip = state.clip.Intersection(state.worldToScreen.Bounds(Object().GetRect().WorldBounds()));
}

void ClipRect::WhenAttached() {
  Object().EnsureRect();
}

}  // namespace velmarsk
