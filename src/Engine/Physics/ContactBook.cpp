#include "Engine/Physics/ContactBook.h"

#include <algorithm>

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
    const Key key{contact.a.collider->_turn, contact.b.collider->_turn, contact.isTrigger};
    current.emplace_back(std::min(key, key.Reversed()), &contact);
  }
  std::ranges::sort(current);

  // Both are in the order of the keys, so one walk through the two tells what has ended and what has begun. The book
  // holds each contact under its reverse too, and it is the key whose first turn is the lower that counts.
  auto old = _contacts.begin();
  const auto skipReversed = [&] {
    while (old != _contacts.end() && old->first.first >= old->first.second) {
      ++old;
    }
  };
  skipReversed();
  for (size_t i = 0; i < current.size(); ++i) {
    const Key& key = current[i].first;
    if (i > 0 && current[i - 1].first == key) {
      continue;
    }
    for (; old != _contacts.end() && old->first < key; ++old, skipReversed()) {
      ended.push_back(old->first);
    }
    if (old != _contacts.end() && old->first == key) {
      ++old;
      skipReversed();
    } else if (key.first != key.second || !_contacts.contains(key)) {
      begun.push_back(current[i]);
    }
  }
  for (; old != _contacts.end(); ++old, skipReversed()) {
    ended.push_back(old->first);
  }

  for (const Key& key : ended) {
    End(key);
  }
  // Asked again, as the listeners of what ended may have stepped the world themselves.
  for (const auto& [key, contact] : begun) {
    if (!_contacts.contains(key)) {
      Begin(key, *contact);
    }
  }
  _current = std::move(current);
  _ended = std::move(ended);
  _begun = std::move(begun);
}

void ContactBook::EndAll(uint64_t turn) {
  // Looked up afresh each time, as a listener may end others.
  const auto next = [&] { return _contacts.lower_bound({turn, 0, false}); };
  for (auto entry = next(); entry != _contacts.end() && entry->first.first == turn; entry = next()) {
    End(entry->first);
  }
}

void ContactBook::Begin(const Key& key, const Contact& contact) {
  Contact ordered = contact;
  if (ordered.a.collider->_turn != key.first) {
    std::swap(ordered.a, ordered.b);
  }
  const auto bothAreThere = [&] {
    return ordered.a.collider->_turn == key.first && ordered.b.collider->_turn == key.second;
  };
  if (!bothAreThere()) {
    return;
  }
  // Entered in the book only afterwards: when a bullet pools itself on a hit, its victim must still hear of the
  // beginning, and before the end.
  TellBegan(ordered);
  if (bothAreThere()) {
    _contacts.emplace(key, ordered);
    _contacts.emplace(key.Reversed(), ordered);
  } else {
    TellEnded(ordered);
  }
}

void ContactBook::End(Key key) {
  if (const auto entry = _contacts.extract(key)) {
    _contacts.erase(key.Reversed());
    TellEnded(entry.mapped());
  }
}

}  // namespace velmarsk
