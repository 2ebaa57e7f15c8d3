#pragma once

#include "Engine/Scene/GameObject.h"

namespace velmarsk {

/// A panel that is no window, and removes itself when its close control is used.
class AchievementPanel : public Component {
 public:
  void OnCloseUI() const { Object().Destroy(); }

  TEMPLATE_FIELDS(AchievementPanel, Component, OnCloseUI)
};

}  // namespace velmarsk
