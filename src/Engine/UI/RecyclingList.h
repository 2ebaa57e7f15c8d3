#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/UI/ScrollView.h"

namespace velmarsk {

/// A row or column of any number of equally large items, of which only those in view have a cell. Derive from it, keep
/// the items there, and override FillCell.
///
///     <Viewport name="List">
///       <RankList spacing="10"/>
///       <Object name="Content"><Card name="Cell" anchor="fill-top" size="0 120"/></Object>
///     </Viewport>
///
/// It runs downwards, or to the right when `horizontal` is set, and places the content itself. Cells are copies of
/// "Cell", named after the item they show: "Cell0", "Cell1" and so on.
class RecyclingList : public ScrollView {
 public:
  // For ScrollTo.
  static constexpr float kAtStart = 0;
  static constexpr float kInMiddle = 0.5f;

  int Count() const { return _count; }
  /// Fills the cells in view afresh, also when the count is the same. The list stays where it is, if it can.
  void SetCount(int count);
  /// For when the items have changed but not their number.
  void Refill();

  /// Brings an item to that share of the way along the view, as far as the ends of the list allow; an index beyond them
  /// means the nearest item. A looping list that is moving keeps its direction. `done` runs on arrival, so at once
  /// with 0 seconds, and never if the player or another ScrollTo takes over first.
  void ScrollTo(int index, float share = kAtStart, float seconds = 0, Action done = nullptr);
  /// The item nearest to the middle of the view; -1 when there are none.
  int MiddleIndex() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  float spacing = 0;
  /// Before the first item and after the last.
  float padding = 0;
  /// Runs upwards, or to the left.
  bool reversed = false;
  /// The first item follows the last, without end.
  bool looping = false;
  /// After a drag or a turn of the wheel, an item comes to rest in the middle of the view. Only those that can get
  /// there do, so the outermost ones need padding or blank neighbours.
  bool snapping = false;

 protected:
  /// The cell is active, and may have shown another item before.
  virtual void FillCell(GameObject& /*cell*/, int /*index*/) {}
  virtual void WhenSnapStarted() {}
  virtual void WhenSnapEnded() {}

  void WhenDisabled() override;
  void LateUpdate() override;
  Rect Range() const override;

 private:
  // An offset is how far the list has been scrolled from its start. Slots number the places along it: they are the
  // items' indices, except that a looping list has them without end in both directions.

  struct Glide {
    float from;
    float to;
    float seconds;
    Action done;
    float elapsed = 0;
  };

  int Axis() const { return horizontal ? 0 : 1; }
  /// 1 when later items lie at greater coordinates, else -1.
  float Direction() const { return horizontal != reversed ? 1 : -1; }
  float CellLength() const;
  float Pitch() const { return CellLength() + spacing; }
  float ViewLength() const;
  int IndexOf(int slot) const { return (slot % _count + _count) % _count; }

  float Offset() const;
  void SetOffset(float offset);
  float ClampOffset(float offset) const;
  float OffsetOf(int slot, float share) const;
  /// The inverse of OffsetOf, with the fraction.
  float SlotAt(float offset, float share) const;

  void ShapeContent();
  void ArrangeCells();
  void ShowCell(int slot);

  void SnapNear(float offset);
  void GlideTo(float offset, float seconds, Action done);
  void AdvanceGlide(float seconds);

  Ref<GameObject> _cell;
  int _count = 0;
  std::map<int, Ref<GameObject>> _cellsBySlot;
  std::vector<Ref<GameObject>> _spareCells;
  std::optional<Glide> _glide;

  TEMPLATE_FIELDS(RecyclingList, ScrollView, _cell, spacing, padding, reversed, looping, snapping)
};

}  // namespace velmarsk
