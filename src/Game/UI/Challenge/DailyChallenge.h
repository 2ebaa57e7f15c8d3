#pragma once

#include <vector>

#include "Engine/Base/Action.h"
#include "Game/UI/Battle/RewardItem.h"

namespace velmarsk {

/// The battle of the day, whose three difficulties each have their own affixes.
class DailyChallenge {
 public:
  /// A difficulty other than 1 and 2 counts as 3.
  static std::vector<ItemInfo> GetAffixesInfos(int battleId, int diff);
  static void ShowAffixesInfos(int battleId, int diff, Action closeCallBack);
};

}  // namespace velmarsk
