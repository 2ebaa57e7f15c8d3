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

std::vector<Entry> FromLeftToRight(std::span<Collider* const> colliders) {
  std::vector<Entry> entries;
  entries.reserve(colliders.size());
  for (Collider* collider : colliders) {
    if (const Shape& shape = collider->WorldShape(); !shape.IsEmpty()) {
      entries.push_back({shape.Bounds(), collider, collider->Object().GetLayer(), collider->IsTrigger()});
    }
  }
  std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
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
  for (const Entry& entry : FromLeftToRight(colliders)) {
    for (LayerMask layers = entry.layer.Meets(); layers != 0; layers &= layers - 1) {
      std::vector<Entry>& others = reached.at(std::countr_zero(layers));
      std::erase_if(others, [&](const Entry& other) { return other.bounds.max.x < entry.bounds.min.x; });
      for (const Entry& other : others) {
        if (Triggers(entry, other)) {
          pairs.emplace_back(other.collider, entry.collider);
        }
      }
    }
    reached.at(entry.layer.index).push_back(entry);
  }
  return pairs;
}

}  // namespace velmarsk
