/*
 * Fills the level-up window and sends its rewards flying as it closes. Showing it looks up the
 * reward row for the level, makes one cell per reward and records where the cells stand. Closing
 * reads those positions again, starts the flights, runs the close action and only then closes the
 * window. The positions, rewards and cells are parallel lists, joined by index.
 */
#include "Game/UI/Guide/PlayerLevelUpPop.h"

#include "Core/Text/TextPlus.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/UI/Item/ItemPropBase.h"

namespace velmarsk {
namespace {

constexpr int kLevelRewards = 607;
constexpr std::string_view kDescKey = "Upgrade_desc_1";

}  // namespace

void PlayerLevelUpPop::OnBase() {
  _view->OnInit = {this, &PlayerLevelUpPop::Init};
}

void PlayerLevelUpPop::OnShow() {
  LogicOf::OnShow();
  if (const Action* onClose = _view->Para.Find<Action>(1)) {
    _view->CloseCallBack = *onClose;
  }
  // Goes through the view's OnInit, so OnBase must have run before.
  _view->Init(_view->Para.Get<int>(0));
}

void PlayerLevelUpPop::Init(int level) {
  _view->LevelText->SetText(std::to_string(level));
  _view->DescText->SetText(kDescKey, level);

  _itemPosList.clear();
  _rewardsList.clear();
  _cells.clear();
  const std::optional<int> rewardId = RewardOfLevel(level);
  if (rewardId) {
    ShowRewards(*rewardId);
  }
  _view->Content->SetActive(rewardId.has_value());
}

std::optional<int> PlayerLevelUpPop::RewardOfLevel(int level) {
  // The first match wins, so the entries have to rise by level. With entries 5|101 and 10|102,
  // level 5 gives 101, level 6 gives 102 and level 11 gives none.
  for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(GameTool::DataConfigText(kLevelRewards))) {
    if (entry.size() < 2) {
      throw Error("TbDataConfig {}: an entry has no reward", kLevelRewards);
    }
    if (entry[0] >= level) {
      return entry[1];
    }
  }
  return std::nullopt;
}

void PlayerLevelUpPop::ShowRewards(int rewardId) {
  _rewardsList = GameTool::ConvertStringTo2DArray1(Tables().TbReward[rewardId].Content);
  for (const std::vector<int>& row : _rewardsList) {
    if (row.size() < 2) {
      throw Error("TbReward {}: an entry has no amount", rewardId);
    }
    const Ref<ItemPropBase> cell = Instantiate(_view->RewardPrefab, _view->Content)->GetComponent<ItemPropBase>();
    cell->OnUpdateView(row[0], row[1]);
    _cells.push_back(cell);
  }
  // New cells get their places only from the layout, so it has to run before the positions are
  // read.
  LayoutDriver::Rebuild(*_view->Content);
  for (const Ref<ItemPropBase> cell : _cells) {
    _itemPosList.push_back(cell->Position());
  }
}

void PlayerLevelUpPop::Close() {
  FlyRewards();
  _view->CloseCallBack();
  UIManager::Instance().CloseUI(UIDataInfo::PlayerLevelUpPop);
}

void PlayerLevelUpPop::FlyRewards() {
  // The window grows as it opens, so the cells stand somewhere else by now than when they were made.
  for (size_t i = 0; i < _cells.size(); ++i) {
    // A cell that is gone keeps the position recorded when it was made.
    if (_cells[i]) {
      _itemPosList[i] = _cells[i]->Position();
    }
  }
  for (size_t i = 0; i < std::min(_itemPosList.size(), _rewardsList.size()); ++i) {
    const int id = _rewardsList[i][0];
    const int amount = _rewardsList[i][1];
    // Guarded one by one, so a flight that fails stops neither the others nor the closing.
    Guard("level reward flight",
          [&] { FlyEffectManager::Instance().ShowFly(Vec2(_itemPosList[i]), {}, FlyTypeOfReward(id), id, amount); });
  }
}

}  // namespace velmarsk
