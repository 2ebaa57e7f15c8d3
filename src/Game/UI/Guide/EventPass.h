#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// Lets a tap on something that lies over the screen, such as a picture of a tutorial, reach what lies beneath it too.
class EventPass : public Component, public PressHandler {
 public:
  using Handler = void (PressHandler::*)(const PointerEvent&);

  void OnPointerClick(const PointerEvent& event) override { PassEvent(event, &PressHandler::OnPointerClick); }
  /// Hands the event to the first thing under the pointer other than the one it came to, and to nothing else.
  void PassEvent(const PointerEvent& event, Handler handler);

  /// Set while an event is being passed, so that one that comes back here goes no further.
  bool hasPassedEvent = false;

  TEMPLATE_FIELDS(EventPass, Component, )
};

}  // namespace velmarsk
