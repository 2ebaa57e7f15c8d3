#pragma once

#include "Engine/UI/ScrollView.h"

namespace velmarsk {

/// A scroll view inside another. A drag across its own direction goes to the outer one.
class ChildrenScrollRect : public ScrollView {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void WhenWoken() override;
  void WhenDisabled() override;

 private:
  /// Null while the last drag that began was this view's own.
  ScrollView* Taker() const { return _dragDir != _dir ? _upperScroll.Get() : nullptr; }

  Ref<ScrollView> _upperScroll;
  Direction _dir = Direction::Horizontal;
  Direction _dragDir = Direction::Horizontal;
  bool _isDragged = false;

  TEMPLATE_FIELDS(ChildrenScrollRect, ScrollView, )
};

}  // namespace velmarsk
