/*
 * Runs the leaderboard screen from request to drawing. RefreshRank clears the old entries, asks
 * for a board and starts DrawWhenReady, which waits for two things: the board, marked by
 * _isGotData, and the end of the rank tasks' refresh. CallBack stores the board, and Draw then
 * splits it between the podium, the list and the player's own row. The counter _refreshes ties
 * each reply to its request.
 */
#include "Game/UI/Rank/PlayerRankUi.h"

#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Engine/Base/Routines.h"
#include "Engine/UI/Dropdown.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Rank/CommonItemRank.h"
#include "Game/UI/Rank/PlayerRankScrollView.h"
#include "Game/UI/Rank/RankTaskDataController.h"
#include "Game/UI/Rank/Top3RankItemBase.h"

namespace velmarsk {
namespace {

constexpr std::string_view kWaitingKey = "rank_ui_waiting";
constexpr std::string_view kEmptyKey = "rank_ui_empty";

}  // namespace

void PlayerRankUiBase::SetScrollItems(std::vector<RankUserInfoModel> items) {
  scrollRect->SetItems(std::move(items));
}

void PlayerRankUi::OnBase() {
  _view->OnRefreshRankAction = {this, &PlayerRankUi::RefreshRank};
  _view->OnRewardButtonClickAction = {this, &PlayerRankUi::RewardButtonClick};
  _view->OnToggleChangedAction = {this, &PlayerRankUi::ToggleChanged};
  std::vector<std::string> options;
  // An option's position is what ToggleChanged gets back as its index into rankTypes, so
  // rankTypeNames and rankTypes must keep the same order.
  for (const std::string& key : _view->rankTypeNames) {
    options.push_back(LocalManager::GetText(key));
  }
  _view->rankTypeSelect->SetOptions(std::move(options));
  _view->myRankObject->Object().SetActive(false);
  _view->rewardRedPoint->SetActive(false);
  for (const Ref<Top3RankItemBase>& place : _view->top3Content) {
    place->UpdateView(nullptr);
  }
}

void PlayerRankUi::OnShow() {
  _myItem = _view->myRankObject->UILogic<CommonItemRank>();
  // RefreshRank asks only for the board, so the reached tasks behind the red dot are requested
  // here.
  RankTaskDataController::Instance().RefreshData();
  RefreshRank();
}

void PlayerRankUi::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayerRank);
}

void PlayerRankUi::RefreshRank() {
  // Cleared before the new routine starts, or it could draw at once with the entries just emptied.
  _isGotData = false;
  _topPlayerInfos.clear();
  _view->textNoRank->Object().SetActive(true);
  _view->textNoRank->SetText(kWaitingKey);
  // Only the latest refresh's board is drawn: an earlier reply that comes after it is let go.
  const int refresh = ++_refreshes;
  // After two quick refreshes the first reply carries 1 while _refreshes is 2, so it is ignored;
  // the second carries 2 and is stored.
  RankTaskDataController::RequestRank(_rankType, {this, [this, refresh](const RankBoard& board) {
                                                    if (refresh == _refreshes) {
                                                      CallBack(board);
                                                    }
                                                  }});
  // One draw for the latest refresh is enough.
  Routines::Stop(_waiting);
  _waiting = Routines::Start(this, DrawWhenReady());
}

void PlayerRankUi::ToggleChanged(int index) {
  // Only the type is stored here; the next RefreshRank asks for its board. An index without a
  // type, such as 2 in a list of two, changes nothing.
  if (index >= 0 && index < std::ssize(_view->rankTypes)) {
    _rankType = _view->rankTypes[index];
  }
}

void PlayerRankUi::RewardButtonClick() {
  UIManager::Instance().OpenUI(UIDataInfo::PlayerRankTaskPop, {_rankType});
}

void PlayerRankUi::CallBack(const RankBoard& board) {
  // Each reply is a whole board: an earlier refresh's, or a longer one's, must not stay in it.
  _myInfo = board.myInfo;
  _topPlayerInfos = board.topPlayerInfos;
  // Set last, once the whole board is stored, since it lets DrawWhenReady go on.
  _isGotData = true;
}

Task<> PlayerRankUi::DrawWhenReady() {
  co_await Wait::Until([&] { return _isGotData && !RankTaskDataController::Instance().IsRefreshing; });
  Draw();
}

void PlayerRankUi::Draw() {
  constexpr size_t kPodium = 3;
  for (size_t place = 0; place < _view->top3Content.size(); ++place) {
    // With two players on the board, the third podium place gets nullptr, as all places do in
    // OnBase.
    _view->top3Content[place]->UpdateView(place < _topPlayerInfos.size() ? &_topPlayerInfos[place] : nullptr);
  }
  std::vector<RankUserInfoModel> rest;
  // The size check keeps begin() + kPodium inside the vector. Five players leave the fourth and
  // fifth for the list; three or fewer leave it empty, which also removes an earlier board's rows.
  if (_topPlayerInfos.size() > kPodium) {
    rest.assign(_topPlayerInfos.begin() + kPodium, _topPlayerInfos.end());
  }
  _view->SetScrollItems(std::move(rest));
  _view->myRankObject->Object().SetActive(true);
  if (_myItem) {
    _myItem->SetItem(_myInfo);
  }
  _view->textNoRank->Object().SetActive(_topPlayerInfos.empty());
  _view->textNoRank->SetText(kEmptyKey);
  // TaskCanGot is not filtered by board, so a claimable task of any board lights the dot.
  _view->rewardRedPoint->SetActive(!RankTaskDataController::Instance().TaskCanGot.empty());
}

}  // namespace velmarsk
