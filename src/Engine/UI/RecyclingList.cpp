/*
 * Scrolls through many items with few cells by converting the content's offset into slot numbers.
 * ArrangeCells takes cells from slots that have left the view and gives them to slots that have
 * entered it, calling FillCell for each newly shown one. The content is moved either by a glide,
 * which serves ScrollTo and snapping, or by the ScrollView's drags and coasting. Nothing shows
 * until SetCount has been given a positive count.
 */
#include "Engine/UI/RecyclingList.h"

#include "Engine/Base/Error.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {
namespace {

constexpr float kSnapSeconds = 0.25f;
/// A flick snaps to where its speed would take the list in this time.
constexpr float kFlickSeconds = 0.2f;
constexpr float kEndless = 1e9f;

}  // namespace

void RecyclingList::SetCount(int count) {
  // SlotAt divides by the pitch, so it must be positive before anything else runs.
  if (Pitch() <= 0) {
    throw Error("{}: the cell has no length along the list", Object().Path());
  }
  // Read before ShapeContent, which changes the anchors that the position is measured from.
  const float offset = _count > 0 ? Offset() : 0;
  _count = std::max(count, 0);
  _cell->SetActive(false);
  ShapeContent();
  SetOffset(ClampOffset(offset));
  Refill();
}

void RecyclingList::Refill() {
  // With no slot left occupied, ArrangeCells treats all in view as new and fills them again.
  for (const auto& [slot, cell] : std::exchange(_cellsBySlot, {})) {
    cell->SetActive(false);
    _spareCells.push_back(cell);
  }
  ArrangeCells();
}

void RecyclingList::ScrollTo(int index, float share, float seconds, Action done) {
  // Not std::clamp, whose upper bound would lie below the lower one when the list is empty.
  int slot = std::max(std::min(index, _count - 1), 0);
  if (looping && _count > 0) {
    // Picks the lap on which to meet the item. With 10 items, at slot 27 and asked for item 3,
    // laps is 2.4: moving forwards goes to slot 33, moving backwards to 23, and at rest also to
    // 23, the nearer.
    const float laps = (SlotAt(Offset(), share) - slot) / _count;
    const float speed = -Direction() * Velocity()[Axis()];
    slot += _count * (speed > 0 ? CeilToInt(laps) : speed < 0 ? FloorToInt(laps) : RoundToInt(laps));
  }
  GlideTo(OffsetOf(slot, share), seconds, std::move(done));
}

int RecyclingList::MiddleIndex() const {
  if (_count == 0) {
    return -1;
  }
  const int slot = RoundToInt(SlotAt(Offset(), kInMiddle));
  return looping ? IndexOf(slot) : std::clamp(slot, 0, _count - 1);
}

void RecyclingList::OnBeginDrag(const PointerEvent& event) {
  _glide.reset();
  ScrollView::OnBeginDrag(event);
}

void RecyclingList::OnEndDrag(const PointerEvent& event) {
  // Goes first, because without inertia it zeroes the velocity, and the list then snaps to the
  // item nearest to where it was let go.
  ScrollView::OnEndDrag(event);
  if (snapping) {
    SnapNear(Offset() - Direction() * Velocity()[Axis()] * kFlickSeconds);
  }
}

void RecyclingList::OnWheel(const PointerEvent& event) {
  if (!snapping) {
    _glide.reset();
    ScrollView::OnWheel(event);
  } else if (!IsDragging()) {
    const float turn = glm::sign(event.wheel.x - event.wheel.y) * (reversed ? -1 : 1);
    // Counts from the target of a running glide, so quick turns of the wheel add up, one cell
    // each.
    SnapNear((_glide ? _glide->to : Offset()) + turn * Pitch());
  }
}

void RecyclingList::WhenDisabled() {
  ScrollView::WhenDisabled();
  _glide.reset();
}

void RecyclingList::LateUpdate() {
  // Only one of the two may move the content in a frame, as both set its position.
  if (_glide) {
    AdvanceGlide(Time::UnscaledDelta());
  } else {
    ScrollView::LateUpdate();
    ArrangeCells();
  }
}

Rect RecyclingList::Range() const {
  return looping ? Rect{Vec2(-kEndless), Vec2(kEndless)} : ScrollView::Range();
}

float RecyclingList::CellLength() const {
  return _cell->GetRect().Size()[Axis()];
}

float RecyclingList::ViewLength() const {
  return Viewport()->GetRect().Size()[Axis()];
}

float RecyclingList::Offset() const {
  return -Direction() * Content()->GetRect().AnchoredPosition()[Axis()];
}

void RecyclingList::SetOffset(float offset) {
  Vec2 position{0};
  position[Axis()] = -Direction() * offset;
  Content()->GetRect().SetAnchoredPosition(position);
}

float RecyclingList::ClampOffset(float offset) const {
  return looping ? offset : std::clamp(offset, 0.0f, Range().Size()[Axis()]);
}

float RecyclingList::OffsetOf(int slot, float share) const {
  // With padding 20, cells of 100, spacing 10 and a view of 500, slot 3 is at the start at offset
  // 20 + 330 = 350 and in the middle at 350 - 200 = 150.
  return padding + slot * Pitch() - share * (ViewLength() - CellLength());
}

float RecyclingList::SlotAt(float offset, float share) const {
  return (offset - OffsetOf(0, share)) / Pitch();
}

/// Hangs the content from the view's edge at which the list starts, stretched across and as long as all the items.
void RecyclingList::ShapeContent() {
  vertical = !horizontal;
  const auto along = [this](float value, float across) {
    return horizontal ? Vec2(value, across) : Vec2(across, value);
  };
  const float start = Direction() > 0 ? 0 : 1;
  RectTransform& content = Content()->GetRect();
  content.SetAnchors(along(start, 0), along(start, 1));
  content.SetPivot(along(start, 0.5f));
  content.SetSizeDelta(along(std::max(_count * Pitch() - spacing, 0.0f) + 2 * padding, 0));
}

void RecyclingList::ArrangeCells() {
  if (_count == 0) {
    return;
  }
  // Both bounds leave out cells that merely touch the view's edge. With a pitch of 110, cells of
  // 100, no padding and a view of 500, offset 210 shows slots 2 to 6; slot 1 ends exactly at 210.
  int first = FloorToInt(SlotAt(Offset() - CellLength(), kAtStart)) + 1;
  int last = CeilToInt(SlotAt(Offset() + ViewLength(), kAtStart)) - 1;
  if (!looping) {
    first = std::max(first, 0);
    last = std::min(last, _count - 1);
  }
  // Releasing comes before showing, so that the cells just freed are used before new ones are
  // made.
  for (auto shown = _cellsBySlot.begin(); shown != _cellsBySlot.end();) {
    if (shown->first < first || shown->first > last) {
      shown->second->SetActive(false);
      _spareCells.push_back(shown->second);
      shown = _cellsBySlot.erase(shown);
    } else {
      ++shown;
    }
  }
  for (int slot = first; slot <= last; ++slot) {
    if (!_cellsBySlot.contains(slot)) {
      ShowCell(slot);
    }
  }
}

void RecyclingList::ShowCell(int slot) {
  if (_spareCells.empty()) {
    _spareCells.push_back(Instantiate(_cell, Content()));
  }
  const Ref<GameObject> cell = _spareCells.back();
  _spareCells.pop_back();
  _cellsBySlot[slot] = cell;

  Vec2 position = cell->LocalPosition();
  const float middle = Direction() * (OffsetOf(slot, kAtStart) + CellLength() / 2);
  // Subtracting the centre of the cell's own rectangle makes the place independent of its pivot.
  position[Axis()] = middle - cell->GetRect().Local().Center()[Axis()];
  cell->SetLocalPosition(position);
  cell->SetName(_cell->Name() + std::to_string(IndexOf(slot)));
  cell->SetActive(true);
  // One bad item must not leave the rest of the list blank.
  Guard("list cell", [&] { FillCell(*cell, IndexOf(slot)); });
}

void RecyclingList::SnapNear(float offset) {
  if (_count == 0) {
    return;
  }
  constexpr float kSlack = 1e-3f;
  // The slots that can reach the middle. Ten cells of 100 without gaps in a view of 500 scroll
  // from 0 to 500, which allows slots 2 to 7. The slack keeps a rounding error, such as 2.00001,
  // from ruling out slot 2.
  const int first = CeilToInt(SlotAt(ClampOffset(-kEndless), kInMiddle) - kSlack);
  const int last = FloorToInt(SlotAt(ClampOffset(kEndless), kInMiddle) + kSlack);
  const int slot = std::max(std::min(RoundToInt(SlotAt(offset, kInMiddle)), last), first);
  WhenSnapStarted();
  GlideTo(OffsetOf(slot, kInMiddle), kSnapSeconds, {this, &RecyclingList::WhenSnapEnded});
}

void RecyclingList::GlideTo(float offset, float seconds, Action done) {
  StopMoving();
  _glide = Glide{Offset(), ClampOffset(offset), seconds, std::move(done)};
  // Places the list at once; with 0 seconds it also arrives and runs `done` here.
  AdvanceGlide(0);
}

void RecyclingList::AdvanceGlide(float seconds) {
  _glide->elapsed += seconds;
  // The cube makes the glide start fast and end softly: at half the time 0.125 of the way is left.
  const float left = _glide->elapsed < _glide->seconds ? 1 - _glide->elapsed / _glide->seconds : 0;
  // Clamped again, because the list may have shrunk on the way.
  SetOffset(Lerp(ClampOffset(_glide->to), _glide->from, left * left * left));
  // The glide is removed before `done` runs, so `done` can start another one without losing it.
  const Action done = left == 0 ? std::exchange(_glide, std::nullopt)->done : nullptr;
  ArrangeCells();
  done();
}

}  // namespace velmarsk
