#include "Engine/Physics/TriggerSweep.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

struct Entry {
  Rect bounds;
  Collider* collider;
  Layer layer;
  bool isTrigger;
};

/// The axis along which the colliders' centres spread the most: 0 for x, 1 for y. A crowd held at a wall stands in a
/// line across the sweep's way when swept along the wall's normal, so the sweep goes along the wall instead.
int WidestAxis(const std::vector<Entry>& entries) {
  if (entries.empty()) {
    return 0;
  }
  glm::dvec2 sum(0);
  glm::dvec2 squares(0);
  for (const Entry& entry : entries) {
    const glm::dvec2 centre(entry.bounds.Center());
    sum += centre;
    squares += centre * centre;
  }
  const double count = static_cast<double>(entries.size());
  const glm::dvec2 spread = squares / count - (sum / count) * (sum / count);
  return spread.y > spread.x ? 1 : 0;
}

/// By the lower edge along the widest axis, which the result names.
std::vector<Entry> InSweepOrder(std::span<Collider* const> colliders, int& axis) {
  std::vector<Entry> entries;
  entries.reserve(colliders.size());
  for (Collider* collider : colliders) {
    if (const Shape& shape = collider->WorldShape(); !shape.IsEmpty()) {
      entries.push_back({shape.Bounds(), collider, collider->Object().GetLayer(), collider->IsTrigger()});
    }
  }
  axis = WidestAxis(entries);
  std::ranges::sort(entries, {}, [axis](const Entry& entry) { return entry.bounds.min[axis]; });
  return entries;
}

bool Triggers(const Entry& a, const Entry& b) {
  return BoundsMeet(a.bounds, b.bounds) && (a.isTrigger || b.isTrigger) &&
         a.collider->WorldShape().Overlaps(b.collider->WorldShape());
}

}  // namespace

std::vector<std::pair<Collider*, Collider*>> SweepTriggers(std::span<Collider* const> colliders) {
  std::vector<std::pair<Collider*, Collider*>> pairs;
  // What the sweep has reached and not yet left behind. It is kept by layer, so that the members of a crowd that does
  // not meet itself are never compared, however tightly they stand.
  std::array<std::vector<Entry>, std::numeric_limits<LayerMask>::digits> reached;
  int axis = 0;
  for (const Entry& entry : InSweepOrder(colliders, axis)) {
    for (LayerMask layers = entry.layer.Meets(); layers != 0; layers &= layers - 1) {
      // One pass drops what the sweep has left behind and tests the rest, in their order.
      std::vector<Entry>& others = reached.at(std::countr_zero(layers));
      size_t kept = 0;
      for (const Entry& other : others) {
        if (other.bounds.max[axis] < entry.bounds.min[axis]) {
          continue;
        }
        if (Triggers(entry, other)) {
          pairs.emplace_back(other.collider, entry.collider);
        }
        others[kept++] = other;
      }
      others.resize(kept);
    }
    reached.at(entry.layer.index).push_back(entry);
  }
  return pairs;
}

}  // namespace velmarsk
