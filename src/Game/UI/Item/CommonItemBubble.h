#pragma once

#include <string_view>

#include "Game/UI/Item/CommonItemBubbleBase.h"

namespace velmarsk {

/// Makes the shared tooltip, and hides it at a press elsewhere.
class CommonItemBubble : public LogicOf<CommonItemBubbleBase> {
 public:
  /// The new tooltip is hidden, and is the shared one from now on.
  static void CreateStaticInstance(Ref<GameObject> parent);

  void OnEnabled() override;

  void Init(Ref<GameObject> owner, std::string_view nameKey, std::string_view descKey);
  void SetShowPos(Ref<GameObject> target) { _view->PointAt(target->Position()); }
  void SetActive(bool active) { _view->SetActive(active); }

 private:
  void HideOnPressElsewhere();
};

}  // namespace velmarsk
