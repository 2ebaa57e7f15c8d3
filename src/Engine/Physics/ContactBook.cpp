#include "Engine/Physics/ContactBook.h"

#include <algorithm>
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

void ContactBook::Update(const std::vector<Contact>& found) {
  // The lists are kept from one step to the next to spare their allocations, and taken out meanwhile, so that a
  // listener that steps the world again cannot pull them from under this walk.
  std::vector<Found> current = std::exchange(_current, {});
  std::vector<Key> ended = std::exchange(_ended, {});
  std::vector<Found> begun = std::exchange(_begun, {});
  current.clear();
  ended.clear();
  begun.clear();
  for (const Contact& contact : found) {
    const Key key{contact.a.turn, contact.b.turn, contact.isTrigger};
    current.emplace_back(std::min(key, key.Reversed()), &contact);
  }
  std::ranges::sort(current);

  // Both are in the order of the keys, so one walk through the two tells what has ended and what has begun.
  auto old = _contacts.begin();
  for (size_t i = 0; i < current.size(); ++i) {
    const Key& key = current[i].first;
    if (i > 0 && current[i - 1].first == key) {
      continue;
    }
    for (; old != _contacts.end() && old->key < key; ++old) {
      ended.push_back(old->key);
    }
    if (old != _contacts.end() && old->key == key) {
      ++old;
    } else {
      begun.push_back(current[i]);
    }
  }
  for (; old != _contacts.end(); ++old) {
    ended.push_back(old->key);
  }

  for (const Key& key : ended) {
    End(key);
  }
  for (const auto& [key, contact] : begun) {
    Begin(key, *contact);
  }
  _current = std::move(current);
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
    if (const auto entry = std::ranges::partition_point(_contacts, isBefore, &Entry::key);
        entry != _contacts.end() && entry->key.first == turn) {
      return entry->key;
    }
    return std::nullopt;
  };
  for (auto key = next(); key; key = next()) {
    End(*key);
  }
}

std::vector<ContactBook::Entry>::iterator ContactBook::Place(const Key& key) {
  return std::ranges::lower_bound(_contacts, key, {}, &Entry::key);
}

bool ContactBook::Holds(const Key& key) {
  const auto entry = Place(key);
  return entry != _contacts.end() && entry->key == key;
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
  const auto entry = Place(key);
  if (entry != _contacts.end() && entry->key == key) {
    return;
  }
  _contacts.insert(entry, {key, contact});
  _reversed.insert(std::ranges::lower_bound(_reversed, key.Reversed()), key.Reversed());
}

void ContactBook::End(const Key& key) {
  const auto entry = Place(key);
  if (entry == _contacts.end() || entry->key != key) {
    return;
  }
  // Out of the book before the listeners hear of it, as they may end others or step the world.
  const Contact contact = entry->contact;
  _contacts.erase(entry);
  _reversed.erase(std::ranges::lower_bound(_reversed, key.Reversed()));
  TellEnded(contact);
}

}  // namespace velmarsk
