#pragma once

#include <string>
#include <vector>

#include "Game/Common/BaseUI.h"
#include "Game/UI/Rank/RankModels.h"

namespace velmarsk {

class CommonItemRankBase;
class Dropdown;
class PlayerRankScrollView;
class TextPlus;
class Top3RankItemBase;

/// The leaderboard screen: the podium of the first three, the list of the places after them, the player's own place,
/// the choice of board and the button to the rank tasks.
class PlayerRankUiBase : public BaseUI {
 public:
  void OnRefreshRank() { OnRefreshRankAction(); }
  void OnRewardButtonClick() { OnRewardButtonClickAction(); }
  /// With the drop-down's chosen index.
  void OnToggleChanged(int index) { OnToggleChangedAction(index); }
  void SetScrollItems(std::vector<RankUserInfoModel> items);

  /// The first, second and third place.
  std::vector<Ref<Top3RankItemBase>> top3Content;
  Ref<GameObject> top100Content;
  Ref<Dropdown> rankTypeSelect;
  Ref<PlayerRankScrollView> scrollRect;
  Ref<CommonItemRankBase> myRankObject;
  Ref<GameObject> rewardRedPoint;
  /// Over the board while it has nobody to show, with why.
  Ref<TextPlus> textNoRank;
  /// The board type of each option of the drop-down, and the text key that names it.
  std::vector<int> rankTypes;
  std::vector<std::string> rankTypeNames;

  Action OnRefreshRankAction;
  Action OnRewardButtonClickAction;
  ActionOf<int> OnToggleChangedAction;

  TEMPLATE_FIELDS(PlayerRankUiBase, BaseUI, top3Content, top100Content, rankTypeSelect, scrollRect, myRankObject,
                  rewardRedPoint, textNoRank, rankTypes, rankTypeNames, OnRefreshRank, OnRewardButtonClick,
                  OnToggleChanged)
};

}  // namespace velmarsk
