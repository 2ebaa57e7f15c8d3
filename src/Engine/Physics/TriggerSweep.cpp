#include "Engine/Physics/TriggerSweep.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <tuple>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

/// In the order of the numbers, which are not NaN; -0 comes before 0.
uint32_t OrderedBits(float number) {
  const auto bits = std::bit_cast<uint32_t>(number);
  return (bits & 0x8000'0000u) != 0 ? ~bits : bits | 0x8000'0000u;
}

}  // namespace

const std::vector<TriggerSweep::Pair>& TriggerSweep::Sweep(std::span<Collider* const> colliders) {
  _pairs.clear();
  for (Reached& reached : _reached) {
    reached.triggers.clear();
    reached.others.clear();
  }
  Order(colliders);
  // The layers that each meets, looked up once a sweep: most entries share a few layers.
  std::array<std::optional<LayerMask>, std::tuple_size_v<decltype(_reached)>> meets;
  for (const Entry& entry : std::span(_entries).first(_count)) {
    std::optional<LayerMask>& met = meets.at(entry.layer.index);
    if (!met) {
      met = entry.layer.Meets();
    }
    for (LayerMask layers = *met; layers != 0; layers &= layers - 1) {
      Reached& reached = _reached[std::countr_zero(layers)];
      // Most of these are empty, and cost more to call on than to pass.
      if (!reached.triggers.empty()) {
        Meet(entry, reached.triggers);
      }
      if (entry.isTrigger && !reached.others.empty()) {
        Meet(entry, reached.others);
      }
    }
    Reached& own = _reached.at(entry.layer.index);
    (entry.isTrigger ? own.triggers : own.others).push_back(entry);
  }
  return _pairs;
}

void TriggerSweep::Order(std::span<Collider* const> colliders) {
  // Filled in place, which spares a check of the room for each; the lists only grow.
  if (_entries.size() < colliders.size()) {
    _entries.resize(colliders.size());
    _sorted.resize(colliders.size());
  }
  size_t present = 0;
  glm::dvec2 sum(0);
  glm::dvec2 squares(0);
  for (Collider* collider : colliders) {
    if (const Shape& shape = collider->WorldShape(); !shape.IsEmpty()) {
      _entries[present++] = {shape.Bounds(), collider, &shape, collider->Object().GetLayer(), collider->IsTrigger()};
      const glm::dvec2 centre(shape.Bounds().Center());
      sum += centre;
      squares += centre * centre;
    }
  }
  _count = present;
  // Along the axis on which the centres spread the most. A crowd held at a wall stands in a line across the sweep's way
  // when swept along the wall's normal, so the sweep goes along the wall instead.
  _axis = 0;
  if (present > 0) {
    const double count = static_cast<double>(present);
    const glm::dvec2 spread = squares / count - (sum / count) * (sum / count);
    _axis = spread.y > spread.x ? 1 : 0;
  }
  // Sorted as keys that hold where each starts and its index, which are quicker to compare and to move than entries.
  _keys.clear();
  for (uint32_t i = 0; i < present; ++i) {
    _keys.push_back(uint64_t{OrderedBits(_entries[i].bounds.min[_axis])} << 32 | i);
  }
  std::ranges::sort(_keys);
  for (size_t i = 0; i < present; ++i) {
    _sorted[i] = _entries[static_cast<uint32_t>(_keys[i])];
  }
  std::swap(_entries, _sorted);
}

void TriggerSweep::Meet(const Entry& entry, std::vector<Entry>& reached) {
  // What the sweep has left behind gives its place to the last; the order of the pairs does not matter.
  const int axis = _axis;
  const int across = 1 - axis;
  const float start = entry.bounds.min[axis];
  for (size_t i = 0; i < reached.size();) {
    const Entry& other = reached[i];
    if (other.bounds.max[axis] < start) {
      reached[i] = reached.back();
      reached.pop_back();
      continue;
    }
    // Along the axis the two meet: the other starts no later, and reaches this one.
    if (other.bounds.min[across] <= entry.bounds.max[across] && entry.bounds.min[across] <= other.bounds.max[across] &&
        entry.shape->Overlaps(*other.shape)) {
      _pairs.emplace_back(other.collider, entry.collider);
    }
    ++i;
  }
}

}  // namespace velmarsk
