/*
 * Passes a tap on to the nearest listening object beneath the topmost one hit, with a flag that
 * stops the tap from going round in circles.
 */
#include "Game/UI/Guide/EventPass.h"

#include <algorithm>

#include "Engine/Base/Guard.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/PointerRouter.h"

namespace velmarsk {
namespace {

/// As the pointer's own events go: to the nearest object, from the one hit upwards, that listens.
std::vector<Ref<Component>> ListenersFrom(Ref<GameObject> hit) {
  for (Ref<GameObject> object = hit; object; object = object->Parent()) {
    std::vector<Ref<Component>> listeners = object->GetComponents<Component>();
    std::erase_if(listeners, [](Ref<Component> one) { return !one->IsRunning() || !one.As<PressHandler>(); });
    if (!listeners.empty()) {
      return listeners;
    }
  }
  return {};
}

}  // namespace

void EventPass::PassEvent(const PointerEvent& event, Handler handler) {
  if (hasPassedEvent) {
    return;
  }
  hasPassedEvent = true;
  std::vector<Ref<GameObject>> hits = PointerRouter::HitAll(event.position);
  const Ref<GameObject> current = hits.empty() ? nullptr : hits.front();
  // The topmost object may be listed more than once, so the search compares objects instead of
  // taking the second hit: A, A, B gives B, and A alone gives nothing.
  const auto beneath = std::ranges::find_if(hits, [&](Ref<GameObject> hit) { return hit != current; });
  if (beneath != hits.end()) {
    for (const Ref<Component> listener : ListenersFrom(*beneath)) {
      // ListenersFrom has tested this already, but the handler of an earlier listener may have
      // stopped or removed this one since.
      if (listener && listener->IsRunning()) {
        Guard(listener->Object().Path(), [&] { (*listener.As<PressHandler>().*handler)(event); });
      }
    }
  }
  hits.clear();
  hasPassedEvent = false;
}

}  // namespace velmarsk
