#pragma once

#include <vector>

#include "Engine/Base/Task.h"
#include "Game/UI/Rank/PlayerRankTaskPopBase.h"

namespace velmarsk {

/// Lists a board's rank tasks once the refresh of the reached ones has come.
class PlayerRankTaskPop : public LogicOf<PlayerRankTaskPopBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;

  int RankType() const { return _rankType; }

 private:
  Task<> BuildWhenReady();
  void Build();

  int _rankType = 1;
  std::vector<RankTaskDataModel> _rankTasks;
};

}  // namespace velmarsk
