/*
 * Gives each Tracked object a slot and a fresh id, and takes the slot back when its lifetime ends.
 */
#include "Engine/Base/Lifetime.h"

namespace velmarsk {
namespace {

constinit std::vector<uint32_t> freeSlots;
constinit int lastId = 0;

}  // namespace

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(Lifetime::_occupants.size()));
    Lifetime::_occupants.push_back(0);
  }
  _lifetime = {freeSlots.back(), ++lastId};
  freeSlots.pop_back();
  Lifetime::_occupants[_lifetime._slot] = _lifetime._id;
}

void Tracked::Expire() {
  // The destructor calls this again after an early Expire, and a slot must not be freed twice.
  if (IsAlive()) {
    Lifetime::_occupants[_lifetime._slot] = 0;
    freeSlots.push_back(_lifetime._slot);
  }
}

}  // namespace velmarsk
