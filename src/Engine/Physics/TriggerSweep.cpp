#include "Engine/Physics/TriggerSweep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <tuple>
#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

/// In the order of the numbers, which are not NaN; -0 comes before 0.
uint32_t OrderedBits(float number) {
  const auto bits = std::bit_cast<uint32_t>(number);
  return (bits & 0x8000'0000u) != 0 ? ~bits : bits | 0x8000'0000u;
}

/// Undoes OrderedBits.
float FromOrderedBits(uint32_t bits) {
  return std::bit_cast<float>((bits & 0x8000'0000u) != 0 ? bits & 0x7FFF'FFFFu : ~bits);
}

/// The bits of an ordered number that name its stretch. The sweep goes through stretches of 65536 neighbouring numbers
/// rather than through single numbers: a crowd needs a finer order no more than it needs two more passes of the sort.
/// At the arena's size a stretch is about a tenth of a unit long.
constexpr uint32_t kStretchBits = 0xFFFF'0000u;
/// The bytes of a key that sorting by stretches reads: those of the stretch in the upper half.
constexpr int kFirstSortedByte = 4 + std::countr_zero(kStretchBits) / 8;
constexpr int kSortedBytes = 8 - kFirstSortedByte;

/// Sorts keys by their stretches, which are their upper bytes, a byte at a time, equal ones keeping their order,
/// with `room` to spare. Keys that come in the order of their lower halves so end in the order of the whole keys, as a
/// comparison sort would leave them, but without its comparisons, half of which a crowd that moves every step makes
/// the processor guess wrong.
void SortByStretches(std::vector<uint64_t>& keys, std::vector<uint64_t>& room) {
  const auto byteOf = [](uint64_t key, int byte) {
    return static_cast<uint8_t>(key >> (8 * (kFirstSortedByte + byte)));
  };
  std::array<std::array<uint32_t, 256>, kSortedBytes> counts{};
  for (const uint64_t key : keys) {
    for (int byte = 0; byte < kSortedBytes; ++byte) {
      ++counts[byte][byteOf(key, byte)];
    }
  }
  room.resize(keys.size());
  for (int byte = 0; byte < kSortedBytes; ++byte) {
    std::array<uint32_t, 256>& places = counts[byte];
    // A byte that all keys share would leave them as they are.
    if (keys.empty() || places[byteOf(keys.front(), byte)] == keys.size()) {
      continue;
    }
    uint32_t next = 0;
    for (uint32_t& place : places) {
      next += std::exchange(place, next);
    }
    for (const uint64_t key : keys) {
      room[places[byteOf(key, byte)]++] = key;
    }
    keys.swap(room);
  }
}

}  // namespace

const std::vector<TriggerSweep::Pair>& TriggerSweep::Sweep(std::span<Collider* const> colliders) {
  _pairs.clear();
  for (Reached& reached : _reached) {
    reached.triggers.clear();
    reached.others.clear();
  }
  // The layers whose lists hold something. Most entries meet only empty lists, which these pass over at once.
  LayerMask withTriggers = 0;
  LayerMask withOthers = 0;
  Order(colliders);
  // The layers that each meets, looked up once a sweep: most entries share a few layers.
  std::array<std::optional<LayerMask>, std::tuple_size_v<decltype(_reached)>> meets;
  for (const Entry& entry : std::span(_entries).first(_count)) {
    std::optional<LayerMask>& met = meets.at(entry.layer.index);
    if (!met) {
      met = entry.layer.Meets();
    }
    for (LayerMask layers = *met & (withTriggers | (entry.isTrigger ? withOthers : 0)); layers != 0;
         layers &= layers - 1) {
      const int index = std::countr_zero(layers);
      const LayerMask bit = LayerMask{1} << index;
      Reached& reached = _reached[index];
      if ((withTriggers & bit) != 0) {
        Meet(entry, reached.triggers);
        withTriggers &= reached.triggers.empty() ? ~bit : kAllLayers;
      }
      if (entry.isTrigger && (withOthers & bit) != 0) {
        Meet(entry, reached.others);
        withOthers &= reached.others.empty() ? ~bit : kAllLayers;
      }
    }
    Reached& own = _reached.at(entry.layer.index);
    (entry.isTrigger ? own.triggers : own.others).push_back(entry);
    (entry.isTrigger ? withTriggers : withOthers) |= entry.layer.Mask();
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
      const Rect& bounds = shape.Bounds();
      _entries[present++] = {bounds.min.x,
                             bounds.max.x,
                             bounds.min.y,
                             bounds.max.y,
                             collider,
                             &shape,
                             collider->Object().GetLayer(),
                             collider->IsTrigger()};
      const glm::dvec2 centre(bounds.Center());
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
  // Sorted as keys that hold the stretch where each starts and its index, which are quicker to compare and to move
  // than entries.
  _keys.resize(present);
  for (uint32_t i = 0; i < present; ++i) {
    _keys[i] = uint64_t{OrderedBits(_axis == 0 ? _entries[i].start : _entries[i].low) & kStretchBits} << 32 | i;
  }
  SortByStretches(_keys, _keyRoom);
  for (size_t i = 0; i < present; ++i) {
    Entry& sorted = _sorted[i] = _entries[static_cast<uint32_t>(_keys[i])];
    if (_axis == 1) {
      std::swap(sorted.start, sorted.low);
      std::swap(sorted.end, sorted.high);
    }
    sorted.start = FromOrderedBits(static_cast<uint32_t>(_keys[i] >> 32));
  }
  std::swap(_entries, _sorted);
}

void TriggerSweep::Meet(const Entry& entry, std::vector<Entry>& reached) {
  // What the sweep has left behind gives its place to the last; the order of the pairs does not matter. Walked by
  // hand, as the pairs that grow meanwhile would make the list's size be read afresh for each.
  Entry* const others = reached.data();
  size_t count = reached.size();
  for (size_t i = 0; i < count;) {
    const Entry& other = others[i];
    // Neither this one nor any after it starts before its stretch.
    if (other.end < entry.start) {
      others[i] = others[--count];
      continue;
    }
    // The other starts no later than this one's stretch, and reaches it; the shapes themselves tell whether they meet.
    if (other.low <= entry.high && entry.low <= other.high && entry.shape->Overlaps(*other.shape)) {
      _pairs.emplace_back(other.collider, entry.collider);
    }
    ++i;
  }
  reached.resize(count);
}

}  // namespace velmarsk
