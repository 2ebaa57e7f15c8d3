#pragma once

#include <cstdint>
#include <vector>

namespace velmarsk {

class Tracked;

/// Tells whether a Tracked object is still there. Copy it freely; it keeps nothing alive.
class Lifetime {
 public:
  /// A lifetime that is already over.
  constexpr Lifetime() = default;
  Lifetime(const Tracked* object);

  static constexpr Lifetime Forever() { return {0, kForeverId}; }

  bool IsAlive() const { return _id > 0 ? _occupants[_slot] == _id : _id == kForeverId; }
  /// The object's instance id, also after it is gone; 0 for none.
  int Id() const { return _id; }

  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  static constexpr int kForeverId = -1;

  constexpr Lifetime(uint32_t slot, int id) : _slot(slot), _id(id) {}

  /// The id of the object in each slot. Slots are reused and ids are not, so a stale lifetime never matches.
  static inline constinit std::vector<int> _occupants;

  uint32_t _slot = 0;
  int _id = 0;
};

/// Owner of a callback or routine that must run whatever else is destroyed meanwhile, such as granting a reward.
inline constexpr Lifetime kForever = Lifetime::Forever();

/// Base of whatever can be the target of a Ref or own a callback. Create and destroy these on the main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  /// Positive, rising in order of creation, and never reused.
  int InstanceId() const { return _lifetime.Id(); }
  bool IsAlive() const { return _lifetime.IsAlive(); }

 protected:
  /// Ends the lifetime ahead of the destructor: from here on handles read as empty and callbacks are skipped.
  void Expire();

 private:
  friend class Lifetime;
  Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Tracked* object) : Lifetime(object ? object->_lifetime : Lifetime()) {}

}  // namespace velmarsk
