#pragma once

#include <vector>

#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Guide/PlayerLevelUpPopBase.h"

namespace velmarsk {

class ItemPropBase;

/// Shows the level of its parameter 0 and the rewards of that level, which tuning constant 607 names, and sends them
/// flying to their counters when it closes. It grants nothing: the player data has done that. A close action may come
/// as parameter 1.
class PlayerLevelUpPop : public LogicOf<PlayerLevelUpPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;

  void Init(int level);

  /// The TbReward row of the first entry of constant 607 whose level is at least `level`; none past the last.
  static std::optional<int> RewardOfLevel(int level);

 private:
  void ShowRewards(int rewardId);
  void FlyRewards();

  /// Where the cells stand, in the world.
  std::vector<Vec3> _itemPosList;
  /// Id and amount of each cell.
  GameTool::IntRows _rewardsList;
  std::vector<Ref<ItemPropBase>> _cells;
};

}  // namespace velmarsk
