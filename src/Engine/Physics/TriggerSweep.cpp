#include "Engine/Physics/TriggerSweep.h"

#include <algorithm>
#include <bit>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {

const std::vector<TriggerSweep::Pair>& TriggerSweep::Sweep(std::span<Collider* const> colliders) {
  _pairs.clear();
  for (Reached& reached : _reached) {
    reached.triggers.clear();
    reached.others.clear();
  }
  Order(colliders);
  for (const Entry& entry : _entries) {
    for (LayerMask layers = entry.layer.Meets(); layers != 0; layers &= layers - 1) {
      Reached& reached = _reached[std::countr_zero(layers)];
      Meet(entry, reached.triggers);
      if (entry.isTrigger) {
        Meet(entry, reached.others);
      }
    }
    Reached& own = _reached.at(entry.layer.index);
    (entry.isTrigger ? own.triggers : own.others).push_back(entry);
  }
  return _pairs;
}

void TriggerSweep::Order(std::span<Collider* const> colliders) {
  _entries.clear();
  glm::dvec2 sum(0);
  glm::dvec2 squares(0);
  for (Collider* collider : colliders) {
    if (const Shape& shape = collider->WorldShape(); !shape.IsEmpty()) {
      _entries.push_back({shape.Bounds(), collider, &shape, collider->Object().GetLayer(), collider->IsTrigger()});
      const glm::dvec2 centre(shape.Bounds().Center());
      sum += centre;
      squares += centre * centre;
    }
  }
  // Along the axis on which the centres spread the most. A crowd held at a wall stands in a line across the sweep's way
  // when swept along the wall's normal, so the sweep goes along the wall instead.
  _axis = 0;
  if (!_entries.empty()) {
    const double count = static_cast<double>(_entries.size());
    const glm::dvec2 spread = squares / count - (sum / count) * (sum / count);
    _axis = spread.y > spread.x ? 1 : 0;
  }
  std::ranges::sort(_entries, {}, [axis = _axis](const Entry& entry) { return entry.bounds.min[axis]; });
}

void TriggerSweep::Meet(const Entry& entry, std::vector<Entry>& reached) {
  // One pass drops what the sweep has left behind and tests the rest, in their order.
  size_t kept = 0;
  for (size_t i = 0; i < reached.size(); ++i) {
    const Entry& other = reached[i];
    if (other.bounds.max[_axis] < entry.bounds.min[_axis]) {
      continue;
    }
    if (BoundsMeet(entry.bounds, other.bounds) && entry.shape->Overlaps(*other.shape)) {
      _pairs.emplace_back(other.collider, entry.collider);
    }
    if (kept != i) {
      reached[kept] = other;
    }
    ++kept;
  }
  reached.resize(kept);
}

}  // namespace velmarsk
