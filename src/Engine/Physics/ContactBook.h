#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

namespace velmarsk {

class Collider;
class GameObject;

/// Two colliders that were found touching in a step.
struct Contact {
  struct Side {
    Collider* collider;
    /// The object of its body, whose listeners hear of the contact too.
    Ref<GameObject> carrier;
    /// That of its body as the collision began.
    Vec2 velocity{0};
  };

  Side a;
  Side b;
  bool isTrigger;
};

/// Remembers who touches whom, and tells the listeners what has changed. As it compares whole steps, it does not matter
/// how often a shape was rebuilt in between, or in how many pieces two colliders touch.
class ContactBook {
 public:
  /// Ends the contacts that are not among `found`, then begins the new ones, in the order in which the colliders were
  /// enabled. Of a contact that is listed twice the first counts.
  void Update(const std::vector<Contact>& found);
  /// Ends all contacts of the collider that had this turn.
  void EndAll(uint64_t turn);

 private:
  /// The turns of the two colliders.
  struct Key {
    uint64_t first;
    uint64_t second;
    bool isTrigger;

    Key Reversed() const { return {second, first, isTrigger}; }
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
  };

  using Found = std::pair<Key, const Contact*>;

  void Begin(const Key& key, const Contact& contact);
  void End(Key key);

  /// Each contact is here under its key and under the reverse, so that those of one collider lie together.
  std::map<Key, Contact> _contacts;
  /// Room for Update, kept to spare allocations: the contacts found, and those that ended and begun.
  std::vector<Found> _current;
  std::vector<Key> _ended;
  std::vector<Found> _begun;
};

}  // namespace velmarsk
