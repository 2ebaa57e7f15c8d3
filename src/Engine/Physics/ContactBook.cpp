#include "Engine/Physics/ContactBook.h"

#include <algorithm>
#include <bit>
#include <optional>

#include <boost/container/small_vector.hpp>

#include "Engine/Base/Cast.h"
#include "Engine/Base/Guard.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

template <class Hook>
void TellListenersOn(const GameObject& object, Hook hook) {
  // Gathered first, as a listener may add or take off components. Most objects have one or two.
  boost::container::small_vector<std::pair<Ref<Component>, ContactListener*>, 4> listeners;
  object.ForEachComponent<Component>([&](Component& component) {
    if (auto* listener = RememberedCast<ContactListener>(&component)) {
      listeners.emplace_back(component, listener);
    }
  });
  for (const auto& [component, listener] : listeners) {
    if (component && component->IsEnabled()) {
      try {
        hook(*listener);
      } catch (const std::exception& error) {
        ReportCaught("contact of " + object.Path(), error);
      }
    }
  }
}

template <class Hook>
void TellBothSides(const Contact& contact, Hook hook) {
  for (const auto& sides : {std::pair(&contact.a, &contact.b), std::pair(&contact.b, &contact.a)}) {
    const Contact::Side& own = *sides.first;
    const auto tell = [&](ContactListener& listener) { hook(listener, own, *sides.second); };
    TellListenersOn(own.collider->Object(), tell);
    if (own.carrier && own.carrier.Get() != &own.collider->Object()) {
      TellListenersOn(*own.carrier, tell);
    }
  }
}

void TellBegan(const Contact& contact) {
  TellBothSides(contact, [&](ContactListener& listener, const Contact::Side& own, const Contact::Side& other) {
    if (contact.isTrigger) {
      listener.WhenTriggerEntered(*other.collider);
    } else {
      listener.WhenCollisionBegan({*own.collider, *other.collider, other.velocity - own.velocity});
    }
  });
}

void TellEnded(const Contact& contact) {
  TellBothSides(contact, [&](ContactListener& listener, const Contact::Side&, const Contact::Side& other) {
    if (contact.isTrigger) {
      listener.WhenTriggerExited(*other.collider);
    } else {
      listener.WhenCollisionEnded(*other.collider);
    }
  });
}

}  // namespace

bool ContactBook::Key::IsBefore(const Key& other) const {
  // Whether a part differs is seldom in doubt, and which is lower is then told without a branch.
  const bool byRest = second != other.second ? second < other.second : isTrigger < other.isTrigger;
  return first != other.first ? first < other.first : byRest;
}

void ContactBook::Update(const std::vector<Contact>& found) {
  // The lists are kept from one step to the next to spare their allocations, and taken out meanwhile, so that a
  // listener that steps the world again cannot pull them from under this walk.
  std::vector<uint8_t> kept = std::exchange(_kept, {});
  std::vector<Key> ended = std::exchange(_ended, {});
  std::vector<Found> begun = std::exchange(_begun, {});
  kept.assign(_keys.size(), 0);
  ended.clear();
  begun.clear();
  // Each is looked up in the book rather than all sorted: most contacts last, and only the new ones need an order.
  IndexPlaces();
  for (const Contact& contact : found) {
    const auto [lower, higher] = std::minmax(contact.a.turn, contact.b.turn);
    const Key key{lower, higher, contact.isTrigger};
    if (const size_t place = Indexed(key); place < _keys.size()) {
      kept[place] = 1;
    } else {
      begun.emplace_back(key, &contact);
    }
  }
  // Of a contact that is listed twice, the one earlier in `found` comes first here.
  std::ranges::sort(begun);
  for (size_t i = 0; i < _keys.size(); ++i) {
    if (kept[i] == 0) {
      ended.push_back(_keys[i]);
    }
  }

  for (const Key& key : ended) {
    End(key);
  }
  for (size_t i = 0; i < begun.size(); ++i) {
    if (i == 0 || begun[i - 1].first != begun[i].first) {
      Begin(begun[i].first, *begun[i].second);
    }
  }
  _kept = std::move(kept);
  _ended = std::move(ended);
  _begun = std::move(begun);
}

void ContactBook::EndAll(uint64_t turn) {
  // In the order of the keys: first those with colliders enabled before it, then those with the ones after. Looked up
  // afresh each time, as a listener may end others.
  const auto isBefore = [turn](const Key& key) { return key.first < turn; };
  const auto next = [&]() -> std::optional<Key> {
    if (const auto reversed = std::ranges::partition_point(_reversed, isBefore);
        reversed != _reversed.end() && reversed->first == turn) {
      return reversed->Reversed();
    }
    if (const auto key = std::ranges::partition_point(_keys, isBefore); key != _keys.end() && key->first == turn) {
      return *key;
    }
    return std::nullopt;
  };
  for (auto key = next(); key; key = next()) {
    End(*key);
  }
}

inline size_t ContactBook::Place(const Key& key) const {
  // Halves the range without a branch, as each step looks up every contact found and would mispredict half of the
  // branches: the answer lies in [base, base + count].
  if (_keys.empty()) {
    return 0;
  }
  const Key* base = _keys.data();
  for (size_t count = _keys.size(); count > 1; count -= count / 2) {
    base = base[count / 2].IsBefore(key) ? base + count / 2 : base;
  }
  return static_cast<size_t>(base - _keys.data()) + (base->IsBefore(key) ? 1 : 0);
}

namespace {

/// Spreads the turns of a key over the upper bits, which pick its slot.
uint64_t HashOf(uint64_t first, uint64_t second, bool isTrigger) {
  return (first * 0x9E37'79B9'7F4A'7C15u) ^ ((second ^ uint64_t{isTrigger} << 63) * 0xC2B2'AE3D'27D4'EB4Fu);
}

}  // namespace

void ContactBook::IndexPlaces() {
  // At most half full, so that a probe ends soon.
  _indexBits = std::bit_width(std::max<size_t>(_keys.size(), 8) * 2 - 1);
  const uint64_t mask = (uint64_t{1} << _indexBits) - 1;
  _index.assign(size_t{1} << _indexBits, 0);
  for (size_t place = 0; place < _keys.size(); ++place) {
    const Key& key = _keys[place];
    uint64_t slot = HashOf(key.first, key.second, key.isTrigger) >> (64 - _indexBits);
    while (_index[slot] != 0) {
      slot = (slot + 1) & mask;
    }
    _index[slot] = static_cast<uint32_t>(place + 1);
  }
}

size_t ContactBook::Indexed(const Key& key) const {
  const uint64_t mask = (uint64_t{1} << _indexBits) - 1;
  for (uint64_t slot = HashOf(key.first, key.second, key.isTrigger) >> (64 - _indexBits); _index[slot] != 0;
       slot = (slot + 1) & mask) {
    if (const uint32_t place = _index[slot] - 1; _keys[place] == key) {
      return place;
    }
  }
  return _keys.size();
}

bool ContactBook::IsAt(size_t place, const Key& key) const {
  return place < _keys.size() && _keys[place] == key;
}

bool ContactBook::Holds(const Key& key) const {
  return IsAt(Place(key), key);
}

void ContactBook::Begin(const Key& key, const Contact& contact) {
  Contact ordered = contact;
  if (ordered.a.turn != key.first) {
    std::swap(ordered.a, ordered.b);
  }
  const auto bothAreThere = [&] {
    return ordered.a.collider->_turn == key.first && ordered.b.collider->_turn == key.second;
  };
  // The book is asked again, as the listeners told before may have stepped the world themselves.
  if (!bothAreThere() || Holds(key)) {
    return;
  }
  // Entered in the book only afterwards: when a bullet pools itself on a hit, its victim must still hear of the
  // beginning, and before the end.
  TellBegan(ordered);
  if (bothAreThere()) {
    Enter(key, ordered);
  } else {
    TellEnded(ordered);
  }
}

void ContactBook::Enter(const Key& key, const Contact& contact) {
  // A listener that stepped the world meanwhile may have entered it already; that one stays.
  const size_t place = Place(key);
  if (IsAt(place, key)) {
    return;
  }
  _keys.insert(_keys.begin() + static_cast<std::ptrdiff_t>(place), key);
  _contacts.insert(_contacts.begin() + static_cast<std::ptrdiff_t>(place), contact);
  _reversed.insert(std::ranges::lower_bound(_reversed, key.Reversed()), key.Reversed());
}

void ContactBook::End(const Key& key) {
  const size_t place = Place(key);
  if (!IsAt(place, key)) {
    return;
  }
  // Out of the book before the listeners hear of it, as they may end others or step the world.
  const Contact contact = _contacts[place];
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(place));
  _contacts.erase(_contacts.begin() + static_cast<std::ptrdiff_t>(place));
  _reversed.erase(std::ranges::lower_bound(_reversed, key.Reversed()));
  TellEnded(contact);
}

}  // namespace velmarsk
