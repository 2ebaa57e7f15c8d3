#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Base/Action.h"

namespace velmarsk {

/// A list of callbacks for the long lists that owners join and leave all the time, such as the ticks of the frame:
/// adding, finding and taking out a callback cost the same however long the list is. It keeps the rules of ActionOf:
/// callbacks run in the order in which they were added, `-=` takes out the last registration of each callback, a call
/// works on the list as it stood when the call began, and callbacks whose owner is gone are skipped.
///
/// Unlike an Action it is not a value to copy around, and it must outlive its calls.
template <class... Args>
class IndexedActionOf {
 public:
  using Action = ActionOf<Args...>;

  IndexedActionOf() = default;
  IndexedActionOf(const IndexedActionOf&) = delete;
  IndexedActionOf& operator=(const IndexedActionOf&) = delete;

  /// Calls each callback in order. One that throws ends the call, and the error reaches the caller.
  void operator()(Args... args);

  IndexedActionOf& operator+=(const Action& other) {
    other.ForEachLiving([this](const Entry& entry) { Append(entry); });
    return *this;
  }

  /// Takes out the last registration of each of `other`'s callbacks.
  IndexedActionOf& operator-=(const Action& other) {
    std::ranges::for_each(other.Entries(), [this](const Entry& entry) { RemoveLast(entry); });
    return *this;
  }

  /// Whether `other` has callbacks and all of them are in this list.
  bool Contains(const Action& other) const {
    const auto has = [this](const Entry& entry) { return _last.contains(IdentityOf(entry)); };
    return !other.Entries().empty() && std::ranges::all_of(other.Entries(), has);
  }

  /// The registrations held, of owners living or not, until the list next sheds those that are out.
  size_t HeldCount() const { return _slots.size(); }

 private:
  using Entry = typename Action::Entry;
  using Key = typename Action::Key;
  static constexpr size_t kNone = std::numeric_limits<size_t>::max();

  /// What makes two callbacks equal, as Entry's own comparison has it.
  struct Identity {
    Lifetime owner;
    Key key;
    bool operator==(const Identity&) const = default;
  };
  struct IdentityHash {
    size_t operator()(const Identity& identity) const {
      size_t hash = std::hash<int>()(identity.owner.Id());
      for (const uintptr_t word : identity.key) {
        hash ^= std::hash<uintptr_t>()(word) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
      }
      return hash;
    }
  };

  struct Slot {
    Entry entry;
    /// The removal that took this one out, counted from 1; 0 while it is in.
    uint64_t removedAt = 0;
    /// The registration of the same callback before this one, if it is still in.
    size_t previous = kNone;
  };

  static Identity IdentityOf(const Entry& entry) { return {entry.owner, entry.key}; }

  void Append(const Entry& entry);
  void RemoveLast(const Entry& entry);
  /// Drops what was taken out and what has lost its owner. Never during a call, which walks the slots by position.
  void Shed();
  void ShedIfSparse(size_t dead);

  /// In the order of registration; taken-out ones stay until the next Shed.
  std::vector<Slot> _slots;
  /// The last registration of each callback that is in.
  std::unordered_map<Identity, size_t, IdentityHash> _last;
  uint64_t _removals = 0;
  size_t _removedSlots = 0;
  int _calls = 0;
  /// Closures taken out during a call, which that call may still run.
  std::vector<std::shared_ptr<void>> _heldForCall;
};

using IndexedAction = IndexedActionOf<>;

template <class... Args>
void IndexedActionOf<Args...>::operator()(Args... args) {
  // Taken out after the call began still runs, added after it began waits for the next, as with an Action's snapshot.
  const size_t end = _slots.size();
  const uint64_t asOf = _removals;
  size_t dead = 0;
  struct Scope {
    IndexedActionOf& list;
    explicit Scope(IndexedActionOf& calling) : list(calling) { ++list._calls; }
    ~Scope() {
      if (--list._calls == 0) {
        const auto released = std::exchange(list._heldForCall, {});
      }
    }
  };
  {
    const Scope scope(*this);
    for (size_t i = 0; i < end; ++i) {
      const Slot& slot = _slots[i];
      if (slot.removedAt != 0 && slot.removedAt <= asOf) {
        continue;
      }
      if (!slot.entry.owner.IsAlive()) {
        dead += slot.removedAt == 0 ? 1 : 0;
        continue;
      }
      // The slots may move as callbacks add to the list. That is safe: `call` is done with the entry before the
      // callback begins, and a closure stays where it is until the call ends.
      slot.entry.call(slot.entry, args...);
    }
  }
  ShedIfSparse(dead);
}

template <class... Args>
void IndexedActionOf<Args...>::Append(const Entry& entry) {
  if (_calls == 0 && _slots.size() == _slots.capacity()) {  // Owners that never left must not pile up.
    Shed();
  }
  const auto [last, fresh] = _last.try_emplace(IdentityOf(entry), _slots.size());
  const size_t previous = fresh ? kNone : std::exchange(last->second, _slots.size());
  _slots.push_back({entry, 0, previous});
}

template <class... Args>
void IndexedActionOf<Args...>::RemoveLast(const Entry& entry) {
  const auto last = _last.find(IdentityOf(entry));
  if (last == _last.end()) {
    return;
  }
  Slot& slot = _slots[last->second];
  slot.removedAt = ++_removals;
  ++_removedSlots;
  if (slot.previous == kNone) {
    _last.erase(last);
  } else {
    last->second = slot.previous;
  }
  // Whatever the closure captured is let go of at once, as an Action would; a running call still needs it.
  std::shared_ptr<void> closure = std::move(slot.entry.closure);
  if (_calls > 0) {
    _heldForCall.push_back(std::move(closure));
  } else {
    ShedIfSparse(0);
  }
}

template <class... Args>
void IndexedActionOf<Args...>::ShedIfSparse(size_t dead) {
  if (_calls == 0 && 2 * (_removedSlots + dead) > _slots.size()) {
    Shed();
  }
}

template <class... Args>
void IndexedActionOf<Args...>::Shed() {
  std::vector<size_t> moved(_slots.size(), kNone);
  // Closures die last: what they captured may leave this list as it goes.
  std::vector<std::shared_ptr<void>> dropped;
  size_t kept = 0;
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    if (slot.removedAt == 0 && slot.entry.owner.IsAlive()) {
      moved[i] = kept;
      if (kept != i) {
        _slots[kept] = std::move(slot);
      }
      ++kept;
    } else if (slot.entry.closure) {
      dropped.push_back(std::move(slot.entry.closure));
    }
  }
  _slots.erase(_slots.begin() + static_cast<ptrdiff_t>(kept), _slots.end());
  // The registration before a kept one has the same owner, so it is kept too.
  for (Slot& slot : _slots) {
    if (slot.previous != kNone) {
      slot.previous = moved[slot.previous];
    }
  }
  for (auto last = _last.begin(); last != _last.end();) {
    last->second = moved[last->second];
    last = last->second == kNone ? _last.erase(last) : std::next(last);
  }
  _removedSlots = 0;
}

}  // namespace velmarsk
