#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Base/Guard.h"
#include "Engine/Base/Lifetime.h"

namespace velmarsk {

/// A list of callbacks, each of which knows its owner and is skipped once that owner is gone.
///
///     view->OnOpen = {this, &MailCell::Open};        // a method; equal to any other made from the same two
///     view->OnOpen += {this, [this, id] { ... }};    // a closure; equal only to copies of itself
///     view->OnOpen -= {this, &MailCell::Open};
///     view->OnOpen();                                // an empty list does nothing
///
/// A call works on the list as it stood when the call began, so callbacks may change the list or destroy it.
///
/// Most actions hold a single callback, such as a timer's or a button's: that one is kept in place, so that making,
/// copying and dropping it costs no list. A copy of a closure still shares the closure itself.
template <class... Args>
class ActionOf {
 public:
  ActionOf() = default;
  ActionOf(std::nullptr_t) {}
  ActionOf(const ActionOf&) = default;
  /// The action moved from is left empty.
  ActionOf(ActionOf&& other) noexcept : _one(std::move(other._one)), _many(std::move(other._many)) {
    other._one.call = nullptr;
  }
  ~ActionOf() = default;

  ActionOf& operator=(const ActionOf& other) {
    if (this != &other) {
      *this = ActionOf(other);
    }
    return *this;
  }
  /// What this held is let go of only once the new callbacks are in place.
  ActionOf& operator=(ActionOf&& other) noexcept {
    if (this != &other) {
      const ActionOf old = std::move(*this);
      _one = std::move(other._one);
      other._one.call = nullptr;
      _many = std::move(other._many);
    }
    return *this;
  }

  template <std::derived_from<Tracked> T, class Method>
  ActionOf(T* owner, Method method) requires std::is_member_function_pointer_v<Method> {
    _one = {owner, owner, KeyOf(method), [](const Entry& entry, Args... args) {
              std::invoke(FromKey<Method>(entry.key), static_cast<T*>(entry.target), args...);
            }};
  }

  template <std::invocable<Args...> Closure>
  ActionOf(Lifetime owner, Closure closure) {
    auto held = std::make_shared<Closure>(std::move(closure));
    auto call = [](const Entry& entry, Args... args) { (*static_cast<Closure*>(entry.target))(args...); };
    _one = {owner, held.get(), KeyOf(held.get()), call, std::move(held)};
  }

  /// A free function, or a lambda that captures nothing: neither needs an owner.
  template <std::convertible_to<void (*)(Args...)> Function>
  ActionOf(Function function) {
    using Pointer = void (*)(Args...);
    auto call = [](const Entry& entry, Args... args) { FromKey<Pointer>(entry.key)(args...); };
    _one = {kForever, nullptr, KeyOf(static_cast<Pointer>(function)), call};
  }

  /// Calls each callback in order. One that throws ends the call, and the error reaches the caller.
  void operator()(Args... args) const {
    ForEachLiving([&](const Entry& entry) { entry.call(entry, args...); });
  }

  /// Calls each callback in order. One that throws is logged, and the others still run.
  void CallGuarded(std::string_view where, Args... args) const {
    ForEachLiving([&](const Entry& entry) { Guard(where, [&] { entry.call(entry, args...); }); });
  }

  ActionOf& operator+=(const ActionOf& other) {
    other.ForEachLiving([this](const Entry& entry) { Append(entry); });
    return *this;
  }

  /// Takes out the last registration of each of `other`'s callbacks.
  ActionOf& operator-=(const ActionOf& other) {
    // A snapshot, since `other` may be this very action.
    const ActionOf removed = other;  // NOLINT(performance-unnecessary-copy-initialization)
    std::ranges::for_each(removed.Entries(), [this](const Entry& entry) { RemoveLast(entry); });
    return *this;
  }

  /// Whether `other` has callbacks and all of them are in this list.
  bool Contains(const ActionOf& other) const {
    const std::span<const Entry> entries = Entries();
    const auto has = [entries](const Entry& entry) { return std::ranges::find(entries, entry) != entries.end(); };
    return !entries.empty() && !other.Entries().empty() && std::ranges::all_of(other.Entries(), has);
  }

  /// Whether a call would run anything.
  explicit operator bool() const {
    return std::ranges::any_of(Entries(), [](const Entry& entry) { return entry.owner.IsAlive(); });
  }

  bool operator==(const ActionOf& other) const { return std::ranges::equal(Entries(), other.Entries()); }

 private:
  template <class... Of>
  friend class IndexedActionOf;

  /// The bytes of a pointer to a method, a function or a closure.
  using Key = std::array<uintptr_t, 2>;

  struct Entry {
    Lifetime owner;
    void* target = nullptr;
    Key key{};
    /// Reads the entry only before it hands over to the callback, so the callback may move the entry. Null in an
    /// entry that holds nothing, whatever its other fields say.
    void (*call)(const Entry&, Args...) = nullptr;
    std::shared_ptr<void> closure = nullptr;

    bool operator==(const Entry& other) const { return owner == other.owner && key == other.key; }
  };

  template <class Pointer>
  static Key KeyOf(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Key));  // NOLINT(bugprone-sizeof-expression): the pointer's own size
    Key key{};
    std::memcpy(key.data(), &pointer, sizeof(Pointer));  // NOLINT(bugprone-sizeof-expression)
    return key;
  }

  template <class Pointer>
  static Pointer FromKey(const Key& key) {
    Pointer pointer;
    std::memcpy(&pointer, key.data(), sizeof(Pointer));  // NOLINT(bugprone-sizeof-expression)
    return pointer;
  }

  std::span<const Entry> Entries() const {
    if (_many) {
      return *_many;
    }
    return _one.call ? std::span(&_one, 1) : std::span<const Entry>();
  }

  template <class Visit>
  void ForEachLiving(Visit visit) const {
    const ActionOf snapshot = *this;  // A copy shares the list, or holds the one callback and its closure.
    for (const Entry& entry : snapshot.Entries()) {
      if (entry.owner.IsAlive()) {
        visit(entry);
      }
    }
  }

  /// The list of two or more, copied first if a running call or another action shares it.
  std::vector<Entry>& Writable() {
    if (_many.use_count() != 1) {
      _many = std::make_shared<std::vector<Entry>>(*_many);
    }
    return *_many;
  }

  void Append(const Entry& entry) {
    if (_many) {
      std::vector<Entry>& entries = Writable();
      if (entries.size() == entries.capacity()) {  // Owners that never unsubscribed must not pile up.
        std::erase_if(entries, [](const Entry& old) { return !old.owner.IsAlive(); });
      }
      entries.push_back(entry);
    } else if (!_one.call || !_one.owner.IsAlive()) {
      // The place of one whose owner is gone is taken, as a full list sheds those before it grows.
      const Entry replaced = std::exchange(_one, entry);
    } else {
      _many = std::make_shared<std::vector<Entry>>();
      _many->reserve(2);
      _many->push_back(std::exchange(_one, {}));
      _many->push_back(entry);
    }
  }

  void RemoveLast(const Entry& entry) {
    if (!_many) {
      if (_one.call && _one == entry) {
        const Entry removed = std::exchange(_one, {});
      }
      return;
    }
    std::vector<Entry>& entries = Writable();
    if (const auto last = std::find(entries.rbegin(), entries.rend(), entry); last != entries.rend()) {
      entries.erase(std::next(last).base());
    }
    if (entries.empty()) {
      _many = nullptr;
    }
  }

  /// The callback of an action that has no more than one; empty while `_many` holds the list.
  Entry _one;
  /// Two or more callbacks, or those that are left of them, shared by copies until one of them changes.
  std::shared_ptr<std::vector<Entry>> _many;
};

using Action = ActionOf<>;

}  // namespace velmarsk
