/*
 * Moves the content within Range, the limits that dragging, the wheel and coasting share. A drag
 * places the content straight from the pointer, while LateUpdate measures the velocity that this
 * produces. Once the drag ends, LateUpdate lets Coast carry on with that velocity and bring back
 * content that was pulled too far.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Base/Time.h"
#include "Engine/Render/DrawState.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

// Rates are per second of unscaled time.
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 10;
/// The farthest that a drag can pull the content past an end.
constexpr float kGive = 200;
constexpr float kWheelStep = 120;

Vec2 Clamp(Vec2 point, const Rect& range) {
  return glm::clamp(point, range.min, range.max);
}

}  // namespace

Ref<GameObject> ScrollView::Viewport() const {
  return _content->Parent();
}

Rect ScrollView::Range() const {
  const Rect view = Viewport()->GetRect().Local();
  const RectTransform& content = _content->GetRect();
  // Content smaller than the view counts as filling it, which leaves it at the side of its pivot.
  const Vec2 size = glm::max(content.Size(), view.Size());
  // Here the content's lower edge meets the view's. For a view from 0 to 400 and content 1000 high
  // with its pivot at the top, the positions run from 400 to 1000.
  const Vec2 highest = view.min + size * content.Pivot();
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Position() const {
  return _content->LocalPosition();
}

void ScrollView::MoveTo(Vec2 position) {
  _content->SetLocalPosition(Vec2(horizontal ? position.x : Position().x, vertical ? position.y : Position().y));
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
  return Viewport()->ToLocal(DrawState::Of(Object()).worldToScreen.Inverse().Point(screenPoint));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const auto along = [&](int axis) {
    // The content moves against the view: at range.max its lower-left corner shows, which counts
    // as 0.
    return range.Size()[axis] > 0 ? (range.max - Position())[axis] / range.Size()[axis] : 0;
  };
  return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMoving();
  MoveTo(Range().At(1.0f - position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  // Taken from where the press began, so the first OnDrag makes up the distance covered before the
  // drag was recognised.
  _grip = Position() - ToViewport(event.pressPosition);
  _lastPosition = Position();
  StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Disabling the view in mid-drag clears the flag, and the rest of that drag is then ignored.
  if (_dragging) {
    const Vec2 wanted = ToViewport(event.position) + _grip;
    const Vec2 excess = wanted - Clamp(wanted, Range());
    // The pull weakens with distance: 400 past the end shows as 400 * 200 / 800 = 100, and no pull
    // reaches kGive.
    MoveTo(wanted - excess + excess * kGive / (glm::abs(excess) + 2 * kGive));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  if (!inertia) {
    StopMoving();
  }
}

void ScrollView::OnWheel(const PointerEvent& event) {
  // Most mice have one wheel, so it also serves a view that only scrolls sideways.
  const Vec2 step = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
  StopMoving();
  MoveTo(Clamp(Position() + step * kWheelStep, Range()));
}

void ScrollView::WhenDisabled() {
  _dragging = false;
  StopMoving();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) {
    return;
  }
  if (_dragging) {
    // Measured also in frames without a drag event, so holding the pointer still before letting go
    // lets the velocity fade.
    const Vec2 now = (Position() - std::exchange(_lastPosition, Position())) / seconds;
    // The exponential makes the smoothing independent of the frame rate; at 60 frames a second
    // each one takes over about 28%.
    _velocity = Lerp(_velocity, now, 1 - std::exp(-kVelocitySmoothing * seconds));
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  Vec2 position = Position() + _velocity * seconds;
  const Vec2 inside = Clamp(position, Range());
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = (position[axis] - inside[axis]) * std::exp(-kSpring * seconds);
    // At a friction of 3, a speed of 1000 needs about 1.5 seconds to fall below kRestingSpeed,
    // where it is set to 0.
    _velocity[axis] *= std::exp(-(excess == 0 ? friction : kFrictionPastEnd) * seconds);
    if (std::abs(_velocity[axis]) < kRestingSpeed) {
      _velocity[axis] = 0;
    }
    position[axis] = inside[axis] + (std::abs(excess) < 0.1f ? 0 : excess);
  }
  MoveTo(position);
}

}  // namespace velmarsk
