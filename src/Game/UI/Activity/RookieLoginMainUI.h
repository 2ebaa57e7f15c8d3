#pragma once

#include <cstdint>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// The lobby's rookie sign-in button, with the time left and a dot while a day is ready to claim. It hides itself once
/// the sign-in is over.
class RookieLoginMainUIBase : public ComponentBase {
 public:
  Ref<Text> TextTime;
  Ref<GameObject> RedPoint;

  TEMPLATE_FIELDS(RookieLoginMainUIBase, ComponentBase, TextTime, RedPoint)
};

class RookieLoginMainUI : public LogicOf<RookieLoginMainUIBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  /// From the model's list; one without the sign-in keeps what was shown.
  void Setup();
  void UpdateTime();
  void UpdateRedPoint();

 private:
  void OnTargetChange(int targetId);

  int64_t _endTime = 0;
};

}  // namespace velmarsk
