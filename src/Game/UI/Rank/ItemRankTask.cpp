/*
 * Fills one row of the rank tasks and sends its claim. SetItem stores the task first, because
 * SetRewardItem and GetReward both read it from there.
 */
#include "Game/UI/Rank/ItemRankTask.h"

#include "Engine/UI/Text.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/UI/Item/ItemPropBase.h"
#include "Game/UI/Rank/RankTaskDataController.h"

namespace velmarsk {
namespace {

constexpr float kCellScale = 1;

}  // namespace

void ItemRankTask::SetItem(const RankTaskDataModel& task) {
  _taskInfo = task;
  _view->UpdateViews(task);
  SetRewardItem();
}

void ItemRankTask::GetReward() {
  const int taskId = _taskInfo.TaskInfo.Id;
  // The id is captured at the tap: SetItem may give this row another task before the reply comes,
  // and OnClaimed must still name the one that was claimed.
  RankTaskDataController::Instance().GetReward(taskId, {this, [this, taskId] { OnClaimed(taskId); }});
}

void ItemRankTask::SetRewardItem() {
  GameTool::SetRewardComponent(_view->rewardContent, _taskInfo.TaskInfo.Reward, kCellScale);
  _item = _view->rewardContent->GetComponentInChildren<ItemPropBase>();
  if (!_item) {
    return;
  }
  // The mark goes with the cell that claims, wherever the row's layout puts it.
  _view->claimMark->SetParent(Ref<GameObject>(_item->Object()));
  // A row may have shown a claimable task before, so the other states remove the click event.
  // States other than claimable and open show as received.
  switch (_taskInfo.State) {
    case RankTaskDataModel::kClaimable:
      _item->SetClickEvent({this, &ItemRankTask::GetReward});
      break;
    case RankTaskDataModel::kOpen:
      _item->RemoveClickEvent();
      _item->SetIsLock(true);
      break;
    default:
      _item->RemoveClickEvent();
      _item->SetReceived(true);
      break;
  }
}

}  // namespace velmarsk
