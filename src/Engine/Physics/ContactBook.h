#pragma once

#include <cstdint>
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
    /// That of the collider as the contact was found, which spares the book a look into each collider.
    uint64_t turn;
    /// The object of its body, whose listeners hear of the contact too. May be empty when the collider has no body.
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
  /// The turns of the two colliders. The book files each contact under the key whose first is the lower.
  struct Key {
    uint64_t first;
    uint64_t second;
    bool isTrigger;

    Key Reversed() const { return {second, first, isTrigger}; }
    /// The same as <, in a form that a lookup can follow without mispredicted branches.
    bool IsBefore(const Key& other) const;
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
  };

  using Found = std::pair<Key, const Contact*>;

  /// Where the contact under this key is, or would be.
  size_t Place(const Key& key) const;
  /// Files the place of every key in `_index`, which holds until the book next changes.
  void IndexPlaces();
  /// Where the contact under this key is, by `_index`, or the book's size when there is none.
  size_t Indexed(const Key& key) const;
  /// Whether the book holds this key at this place, which Place gave.
  bool IsAt(size_t place, const Key& key) const;
  bool Holds(const Key& key) const;
  void Begin(const Key& key, const Contact& contact);
  void Enter(const Key& key, const Contact& contact);
  void End(const Key& key);

  /// In order. A sorted list rather than a tree, as every step looks up each contact found while most contacts last
  /// for many steps. Kept apart from the contacts, so that those lookups walk little memory.
  std::vector<Key> _keys;
  /// The contact under each key, at the same place.
  std::vector<Contact> _contacts;
  /// The reverse of each key there, in order too. A collider's contacts with those enabled before it lie together
  /// here, and those with the ones enabled after it lie together there, so that EndAll need not walk the book.
  std::vector<Key> _reversed;
  /// Room for Update, kept to spare allocations: which of the book's contacts were found again, and those that ended
  /// and begun.
  std::vector<uint8_t> _kept;
  /// A table of open addressing: one more than a key's place, in the slot of its hash or the first free one after it,
  /// and 0 in a free slot. Each step looks up hundreds of contacts, which a hash finds in a step or two.
  std::vector<uint32_t> _index;
  int _indexBits = 0;
  std::vector<Key> _ended;
  std::vector<Found> _begun;
};

}  // namespace velmarsk
