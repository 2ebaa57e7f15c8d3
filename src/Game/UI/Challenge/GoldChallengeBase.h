#pragma once

#include <string>
#include <vector>

#include "Core/Text/TextPlus.h"
#include "Core/View/ComponentBase.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {

/// The gold challenge panel: the tries left today, what a run can bring, and Start.
class GoldChallengeBase : public ComponentBase {
 public:
  void StartChallenge() { OnStartChallenge(); }
  void SetRemainTimes(int times) const { RemainTimes->SetText(std::to_string(times)); }

  Ref<TextPlus> RemainTimes;
  std::vector<Ref<ItemPropBase>> Rewards;
  /// One for each cell of `Rewards`, in the same order.
  std::vector<ItemPropData> RewardsConfig;
  Action OnStartChallenge;
  /// The tries of a day, from the tables.
  int MaxChallengeTimes = 0;

  TEMPLATE_FIELDS(GoldChallengeBase, ComponentBase, RemainTimes, Rewards, RewardsConfig, StartChallenge)
};

}  // namespace velmarsk
