#pragma once

#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Item/CommonRewardPopBase.h"

namespace velmarsk {

/// Shows the TReward that is the window's parameter, and sends its icons flying on closing. It grants nothing.
class CommonRewardPop : public LogicOf<CommonRewardPopBase> {
 public:
  void OnShow() override;
  void Close() override;

 private:
  GameTool::IntRows _rewardList;
};

}  // namespace velmarsk
