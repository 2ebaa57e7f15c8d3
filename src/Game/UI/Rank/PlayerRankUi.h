#pragma once

#include <vector>

#include "Engine/Base/Task.h"
#include "Game/UI/Rank/PlayerRankUiBase.h"

namespace velmarsk {

class CommonItemRank;

/// Asks for a leaderboard and draws it once both it and the rank tasks have come. The board of the latest refresh
/// replaces the one before, whatever its length.
class PlayerRankUi : public LogicOf<PlayerRankUiBase> {
 public:
  void OnBase() override;
  void OnShow() override;
  void Close() override;

  /// Asks for the board of the type chosen, and draws it once it is there.
  void RefreshRank();
  void ToggleChanged(int index);
  void RewardButtonClick();

  int RankType() const { return _rankType; }
  const std::vector<RankUserInfoModel>& TopPlayerInfos() const { return _topPlayerInfos; }

 private:
  void CallBack(const RankBoard& board);
  Task<> DrawWhenReady();
  void Draw();

  int _rankType = 1;
  std::vector<RankUserInfoModel> _topPlayerInfos;
  bool _isGotData = false;
  /// The refreshes asked for so far; the latest is the one whose board is drawn.
  int _refreshes = 0;
  RankUserInfoModel _myInfo;
  Ref<CommonItemRank> _myItem;
  Lifetime _waiting;
};

}  // namespace velmarsk
