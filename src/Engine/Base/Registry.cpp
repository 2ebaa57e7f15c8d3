/*
 * Keeps the destroy functions of the services and runs them last in, first out.
 */
#include "Engine/Base/Registry.h"

#include <vector>

namespace velmarsk {
namespace {

constinit std::vector<void (*)()> destroyers;

}  // namespace

void Registry::Enlist(void (*destroy)()) {
  destroyers.push_back(destroy);
}

void Registry::TearDown() {
  while (!destroyers.empty()) {
    // Taken off the list before the call, because a destructor may enlist a new instance; the loop
    // then destroys that one too.
    const auto destroy = destroyers.back();
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace velmarsk
