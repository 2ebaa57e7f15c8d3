#pragma once

#include <vector>

#include "Engine/Base/Registry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/PointerEvents.h"

namespace velmarsk {

/// Finds what the pointer is over and turns its state into the events of PointerEvents.h.
class PointerRouter : public Singleton<PointerRouter> {
 public:
  /// The objects whose graphics lie under a point of the screen, the frontmost first.
  static std::vector<Ref<GameObject>> HitAll(Vec2 screenPoint);
  static Ref<GameObject> Hit(Vec2 screenPoint);

  /// The object that took the last press; empty if that went nowhere.
  Ref<GameObject> Selected() const { return _selected; }
  void Select(Ref<GameObject> object) { _selected = object; }

  /// For the frame loop.
  void Dispatch();

 private:
  void Hover(Ref<GameObject> hit);
  void Press(Ref<GameObject> hit);
  void Drag();
  void Release(Ref<GameObject> hit);

  PointerEvent _event;
  std::vector<Ref<GameObject>> _hovered;
  Ref<GameObject> _pressed;
  Ref<GameObject> _dragTarget;
  bool _dragging = false;
  Ref<GameObject> _selected;
};

}  // namespace velmarsk
