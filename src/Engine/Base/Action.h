#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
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
template <class... Args>
class ActionOf {
 public:
  ActionOf() = default;
  ActionOf(std::nullptr_t) {}

  template <std::derived_from<Tracked> T, class Method>
  ActionOf(T* owner, Method method) requires std::is_member_function_pointer_v<Method> {
    Append({owner, owner, KeyOf(method), [](const Entry& entry, Args... args) {
              std::invoke(FromKey<Method>(entry.key), static_cast<T*>(entry.target), args...);
            }});
  }

  template <std::invocable<Args...> Closure>
  ActionOf(Lifetime owner, Closure closure) {
    auto held = std::make_shared<Closure>(std::move(closure));
    auto call = [](const Entry& entry, Args... args) { (*static_cast<Closure*>(entry.target))(args...); };
    Append({owner, held.get(), KeyOf(held.get()), call, held});
  }

  /// A free function, or a lambda that captures nothing: neither needs an owner.
  template <std::convertible_to<void (*)(Args...)> Function>
  ActionOf(Function function) {
    using Pointer = void (*)(Args...);
    auto call = [](const Entry& entry, Args... args) { FromKey<Pointer>(entry.key)(args...); };
    Append({kForever, nullptr, KeyOf(static_cast<Pointer>(function)), call});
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
    if (const auto removed = other._entries) {
      std::ranges::for_each(*removed, [this](const Entry& entry) { RemoveLast(entry); });
    }
    return *this;
  }

  /// Whether `other` has callbacks and all of them are in this list.
  bool Contains(const ActionOf& other) const {
    const auto has = [this](const Entry& entry) { return std::ranges::find(*_entries, entry) != _entries->end(); };
    return _entries && other._entries && std::ranges::all_of(*other._entries, has);
  }

  /// Whether a call would run anything.
  explicit operator bool() const {
    return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return entry.owner.IsAlive(); });
  }

  bool operator==(const ActionOf& other) const {
    return _entries && other._entries ? *_entries == *other._entries : _entries == other._entries;
  }

 private:
  template <class... Of>
  friend class IndexedActionOf;

  /// The bytes of a pointer to a method, a function or a closure.
  using Key = std::array<uintptr_t, 2>;

  struct Entry {
    Lifetime owner;
    void* target;
    Key key;
    /// Reads the entry only before it hands over to the callback, so the callback may move the entry.
    void (*call)(const Entry&, Args...);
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

  template <class Visit>
  void ForEachLiving(Visit visit) const {
    if (const auto snapshot = _entries) {
      for (const Entry& entry : *snapshot) {
        if (entry.owner.IsAlive()) {
          visit(entry);
        }
      }
    }
  }

  /// The list, copied first if a running call or another action shares it.
  std::vector<Entry>& Writable() {
    if (_entries.use_count() != 1) {
      _entries = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
    }
    return *_entries;
  }

  void Append(const Entry& entry) {
    std::vector<Entry>& entries = Writable();
    if (entries.size() == entries.capacity()) {  // Owners that never unsubscribed must not pile up.
      std::erase_if(entries, [](const Entry& old) { return !old.owner.IsAlive(); });
    }
    entries.push_back(entry);
  }

  void RemoveLast(const Entry& entry) {
    std::vector<Entry>& entries = Writable();
    if (const auto last = std::find(entries.rbegin(), entries.rend(), entry); last != entries.rend()) {
      entries.erase(std::next(last).base());
    }
    if (entries.empty()) {
      _entries = nullptr;
    }
  }

  std::shared_ptr<std::vector<Entry>> _entries;
};

using Action = ActionOf<>;

}  // namespace velmarsk
