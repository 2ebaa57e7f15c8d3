#pragma once

#include <vector>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The battle's speed button and its drop-down of speeds.
class CommonGameSpeedBase : public ComponentBase {
 public:
  void OnGameSpeed() { OnGameSpeedAction(); }
  void OnSpeed(int pos) { OnSpeedAction(pos); }

  Ref<GameObject> ButtonGroup;
  /// The choice of speed index i at i.
  std::vector<Ref<GameObject>> ButtonList;
  /// The mark of the current speed, index i at i.
  std::vector<Ref<GameObject>> ImageList;
  Action OnGameSpeedAction;
  ActionOf<int> OnSpeedAction;

 protected:
  void OnStart() override;

  TEMPLATE_FIELDS(CommonGameSpeedBase, ComponentBase, ButtonGroup, ButtonList, ImageList, OnGameSpeed, OnSpeed)
};

}  // namespace velmarsk
