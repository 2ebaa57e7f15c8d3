/*
 * Decides for each drag whether this view or the nearest ScrollView above it scrolls. OnBeginDrag
 * compares the drag's direction with the view's own, and Taker then sends the later drag events
 * and the wheel to the same receiver until another drag begins.
 */
#include "Game/UI/Widgets/ChildrenScrollRect.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

void ChildrenScrollRect::WhenWoken() {
  if (const Ref<GameObject> parent = Object().Parent()) {
    _upperScroll = parent->GetComponentInParent<ScrollView>();
  }
  // One direction has to remain, because Taker compares a drag with the single value in _dir.
  if (horizontal && vertical) {
    vertical = false;
    Log::Warning("不能同时选择Horizontal和Vertical,同时选择时默认仅Horizontal");
  }
  _dir = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void ChildrenScrollRect::WhenDisabled() {
  if (_isDragged) {  // The release will not come here any more, and the outer view would wait for it.
    OnEndDrag({});
  }
  ScrollView::WhenDisabled();
}

void ChildrenScrollRect::OnBeginDrag(const PointerEvent& event) {
  _isDragged = true;
  // This has to be set before Taker is asked. A tie counts as vertical: a delta of (3, 3) does,
  // (-4, 3) is horizontal.
  _dragDir = std::abs(event.delta.x) > std::abs(event.delta.y) ? Direction::Horizontal : Direction::Vertical;
  Taker() ? Taker()->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void ChildrenScrollRect::OnDrag(const PointerEvent& event) {
  Taker() ? Taker()->OnDrag(event) : ScrollView::OnDrag(event);
}

void ChildrenScrollRect::OnEndDrag(const PointerEvent& event) {
  _isDragged = false;
  Taker() ? Taker()->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

void ChildrenScrollRect::OnWheel(const PointerEvent& event) {
  Taker() ? Taker()->OnWheel(event) : ScrollView::OnWheel(event);
}

}  // namespace velmarsk
