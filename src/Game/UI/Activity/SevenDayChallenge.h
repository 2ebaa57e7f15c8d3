#pragma once

#include <cstdint>

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class Text;

/// The lobby's seven-day challenge button, with the time left. It hides itself once the challenge is over.
class SevenDayChallengeBase : public ComponentBase {
 public:
  Ref<Text> TimeText;

  TEMPLATE_FIELDS(SevenDayChallengeBase, ComponentBase, TimeText)
};

class SevenDayChallenge : public LogicOf<SevenDayChallengeBase> {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnActivityUpdate();
  void UpdateTime();

 private:
  int64_t _endTime = 0;
};

}  // namespace velmarsk
