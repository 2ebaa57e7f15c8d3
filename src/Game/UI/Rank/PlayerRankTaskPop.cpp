/*
 * Shows the rank tasks of the board whose type the opener passes. OnShow starts a routine that
 * waits until RankTaskDataController is no longer refreshing, and Build then takes the rows from
 * it.
 */
#include "Game/UI/Rank/PlayerRankTaskPop.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Base/Routines.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Rank/RankTaskDataController.h"
#include "Game/UI/Rank/RankTaskScrollView.h"

namespace velmarsk {
namespace {

constexpr std::string_view kWaitingKey = "rank_ui_waiting";
constexpr std::string_view kEmptyKey = "rank_task_ui_empty";

}  // namespace

void PlayerRankTaskPopBase::OnButtonBackClick() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayerRankTaskPop);
}

void PlayerRankTaskPopBase::SetScrollItems(std::vector<RankTaskDataModel> items) {
  scrollRect->SetItems(std::move(items));
}

void PlayerRankTaskPop::OnBase() {
  _view->textNoTask->SetText(kWaitingKey);
}

void PlayerRankTaskPop::OnShow() {
  // Parameter 0 is the board type, which PlayerRankUi::RewardButtonClick passes when it opens this
  // window.
  _rankType = _view->Para.Get<int>(0);
  Routines::Start(this, BuildWhenReady());
}

void PlayerRankTaskPop::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::PlayerRankTaskPop);
}

Task<> PlayerRankTaskPop::BuildWhenReady() {
  // A refresh empties the controller's maps until its reply, so building earlier would list
  // reached tasks as open.
  co_await Wait::Until([&] { return !RankTaskDataController::Instance().IsRefreshing; });
  Build();
}

void PlayerRankTaskPop::Build() {
  _rankTasks = RankTaskDataController::Instance().GetRankTasks(_rankType);
  _view->textNoTask->Object().SetActive(_rankTasks.empty());
  // Replaces the waiting text from OnBase; it is seen only when the list is empty.
  _view->textNoTask->SetText(kEmptyKey);
  _view->SetScrollItems(_rankTasks);
}

}  // namespace velmarsk
