#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class Collider;
class Shape;

/// Finds the pairs of colliders that overlap, are on layers that meet, and of which at least one is a trigger. Box2D
/// cannot do this for us: it pairs nothing unless one side is dynamic. It keeps its room from one step to the next.
class TriggerSweep {
 public:
  using Pair = std::pair<Collider*, Collider*>;

  /// Valid until the next sweep.
  const std::vector<Pair>& Sweep(std::span<Collider* const> colliders);

 private:
  struct Entry {
    /// Where the bounds start and end along the sweep's axis, and across it: x first until the axis is chosen. Once
    /// sorted, the start is that of its stretch, which is no later: the sweep goes through stretches of positions.
    float start;
    float end;
    float low;
    float high;
    Collider* collider;
    /// The collider's own, which stays put while nothing moves.
    const Shape* shape;
    Layer layer;
    bool isTrigger;
  };
  /// What the sweep has reached and not yet left behind, of one layer. Two colliders that are not triggers never make
  /// a pair, so those are looked at by triggers only.
  struct Reached {
    std::vector<Entry> triggers;
    std::vector<Entry> others;
  };

  void Order(std::span<Collider* const> colliders);
  void Meet(const Entry& entry, std::vector<Entry>& reached);

  /// The first _count are those of the sweep, in its order.
  std::vector<Entry> _entries;
  size_t _count = 0;
  std::vector<uint64_t> _keys;
  std::vector<uint64_t> _keyRoom;
  std::vector<Entry> _sorted;
  std::array<Reached, std::numeric_limits<LayerMask>::digits> _reached;
  std::vector<Pair> _pairs;
  int _axis = 0;
};

}  // namespace velmarsk
