/*
 * Shows the chapter rewards as a row of chests and lets the player claim the current one. OnStart
 * builds the row from the controller's chapters, picks the current chest and places the row; a
 * claim then slides on to the next chest. _curIndex counts both the chapters and the content's
 * children, so the two must stay in step.
 */
#include "Game/UI/Chapter/MainLevelReward.h"

#include "Core/Text/TextPlus.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/KeyId.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolWidgets.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Chapter/ItemMainLevelChestBase.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kOfflineTipKey = "chapter_reward_offline";

MainLevelRewardController& Controller() {
  return MainLevelRewardController::Instance();
}

/// The reward of the track is the first of the chapter's rewards; 0 when it has none.
int RewardOf(int chapterId) {
  const std::vector<int> rewards = GameTool::ConvertStringTo1DArray1(Tables().TBPlayLevelMain[chapterId].ChapterReward);
  return rewards.empty() ? 0 : rewards.front();
}

}  // namespace

void MainLevelReward::OnBase() {
  _view->_onClaimClick = {this, &MainLevelReward::OnClaimClick};
}

void MainLevelReward::OnStart() {
  UITools::DestroyAllChildren(_view->_content);
  // A claim since the last rebuild must not be offered again.
  Controller().InitData();
  _chapters = Controller().ShowChapters();
  const std::vector<int>& chapters = _chapters;
  const bool hasNoneClaimed = Controller().ClaimedCount() == 0;
  // Index 0 is current only when the list starts at chapter 1 and nothing is claimed; otherwise
  // the first entry counts as claimed already. The list 3, 4, 5 gives index 1, chapter 4.
  _curIndex = !chapters.empty() && chapters.front() == 1 && hasNoneClaimed ? 0 : 1;
  // Everything claimed leaves only the last chapter, which is done.
  _isDone = _curIndex >= std::ssize(chapters);
  // Must follow the test for done, which needs the index past the end. A single claimed chapter
  // gives 1 and falls back to 0; an empty list gives 0 too, and CurrentChapter then returns 0.
  _curIndex = std::min<int>(_curIndex, std::max<int>(0, std::ssize(chapters) - 1));

  for (size_t index = 0; index < chapters.size(); ++index) {
    const Ref<ItemMainLevelChestBase> chest = Instantiate(_view->_cell, _view->_content);
    chest->Object().SetActive(true);
    chest->Init(chapters[index]);
    chest->Object().SetLocalScale(static_cast<int>(index) == _curIndex ? kCurrentScale : 1);
  }
  // The chests' positions are read right below, so the layout cannot wait.
  LayoutDriver::Rebuild(*_view->_content);
  dist = Pitch();
  if (_curIndex == 0) {
    // The pitch is chest 0 less chest 1, negative in a row that runs to the right. With a pitch of
    // -200 the content moves 200 to the right, and chest 0 stands where chest 1 would.
    _view->_content->SetPosition(Vec2(_view->_content->Position()) - dist);
  }
  UpdateReward();
  SetState();
}

void MainLevelReward::Close() {
  UIManager::Instance().CloseUI(UIDataInfo::MainLevelReward);
}

int MainLevelReward::CurrentChapter() const {
  return _curIndex < std::ssize(_chapters) ? _chapters[_curIndex] : 0;
}

Vec2 MainLevelReward::Pitch() const {
  if (_view->_content->ChildCount() > 1) {
    return Chest(0)->Position() - Chest(1)->Position();
  }
  // A lone chest is still placed where the current one stands.
  const Ref<Row> row = _view->_content->GetComponent<Row>();
  // Negative to match the sign above: a cell 180 wide with a spacing of 20 gives -200.
  return {-(_view->_cell->Object().GetRect().Size().x + (row ? row->spacing : 0)), 0};
}

Ref<GameObject> MainLevelReward::Chest(int index) const {
  return _view->_content->Child(index);
}

void MainLevelReward::RefreshChest(int index) const {
  Chest(index)->GetComponent<ItemMainLevelChestBase>()->Init(_chapters[index]);
}

void MainLevelReward::OnClaimClick() {
  const int chapterId = CurrentChapter();
  if (_isDone || !Controller().CanClaim(chapterId)) {
    return;
  }
  Controller().GetReward(chapterId);
  if (_curIndex + 1 >= _view->_content->ChildCount()) {
    // There is no chest to slide to: the track stays on the one just claimed.
    _isDone = true;
    RefreshChest(_curIndex);
    SetState();
    return;
  }
  const Ref<GameObject> old = Chest(_curIndex);
  const Ref<GameObject> next = Chest(++_curIndex);
  // The move is relative, so this difference carries the next chest to the place of the old one.
  dist = Vec2(old->Position() - next->Position());
  Tween::Sequence(_view->_content)
      .Append(Tween::MoveX(_view->_content, dist.x, kSlideSeconds).Relative().SetEase(Ease::OutBack))
      .Join(Tween::Scale(next, kCurrentScale, kSlideSeconds).SetEase(Ease::OutBack))
      .Join(Tween::Scale(old, 1, kSlideSeconds).SetEase(Ease::OutBack));
  // _curIndex has already moved on, so the chest just claimed is the one before it.
  RefreshChest(_curIndex - 1);
  UpdateReward();
  SetState();
}

void MainLevelReward::UpdateReward() const {
  const int chapterId = CurrentChapter();
  const int rewardId = chapterId == 0 ? 0 : RewardOf(chapterId);
  if (rewardId == 0 || !Tables().TbReward.GetOrDefault(rewardId)) {
    // Hides the cells left from the former chapter's reward.
    for (const Ref<GameObject>& cell : _view->_rewardContent->Children()) {
      cell->SetActive(false);
    }
    return;
  }
  GameTool::SetRewardComponent(_view->_rewardContent, rewardId, 1);
}

void MainLevelReward::SetState() const {
  const int chapterId = CurrentChapter();
  // With the player at chapter 4, chapter 3 is cleared and 4 is not.
  const bool isCleared = chapterId != 0 && chapterId < UserManager::Instance().Chapter();
  const bool hasRecord = Controller().HasRecord();
  // The button and the tip never show together: the button needs both a record and a cleared
  // chapter, the tip needs one of them to be missing. Once the track is done, both are hidden.
  _view->_btnClaim->SetActive(hasRecord && !_isDone && isCleared);
  _view->_textLockTips->Object().SetActive(!_isDone && chapterId != 0 && (!hasRecord || !isCleared));
  if (!hasRecord) {
    _view->_textLockTips->SetText(kOfflineTipKey);
  } else if (!isCleared) {
    _view->_textLockTips->SetText(KeyId::chapter_ui_1, chapterId);
  }
}

}  // namespace velmarsk
