/*
 * Fills the gold challenge panel when it starts, and begins the battle on a tap. StartChallenge
 * checks the tries, closes the window and fills the shared FightParam before it changes the scene.
 * The tries are only read from UserManager here, not counted down.
 */
#include "Game/UI/Challenge/GoldChallenge.h"

#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/UITools.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kNoTriesKey = "error_tips_ins_play";

}  // namespace

void GoldChallenge::OnBase() {
  _view->OnStartChallenge = {this, &GoldChallenge::StartChallenge};
}

void GoldChallenge::OnStart() {
  Init();
}

void GoldChallenge::Init() const {
  for (size_t i = 0; i < _view->Rewards.size(); ++i) {
    if (i >= _view->RewardsConfig.size()) {
      throw Error("{} has {} reward cells and only {} items for them", _view->Object().Path(), _view->Rewards.size(),
                  _view->RewardsConfig.size());
    }
    _view->Rewards[i]->OnUpdateView(_view->RewardsConfig[i]);
  }
  _view->MaxChallengeTimes = GameTool::GetDataConfig<int>(kTriesConfig);
  _view->SetRemainTimes(UserManager::Instance().GoldChallengeTimes);
}

void GoldChallenge::StartChallenge() const {
  if (UserManager::Instance().GoldChallengeTimes <= 0) {
    UITools::ShowWarningTip(kNoTriesKey);
    return;
  }
  UIManager::Instance().CloseUI(UIDataInfo::PlayChallengeDailyEventMain);
  FightParam& param = FightManager::Instance().FightParam;
  param.FightLevelID = LevelFor(UserManager::Instance().Chapter());
  // FightParam is changed in place, so buffs left by an earlier battle would otherwise come along.
  param.BuffList.clear();
  // No chapter: the result must leave the campaign's progress, times and boxes alone.
  param.TableId = 0;
  GameSceneManager::Instance().SetState(SceneName::Fight);
}

int GoldChallenge::LevelFor(int chapter) {
  const auto rows = Tables().TBPlaychallengeGold.DataList();
  int level = rows.front().Id;
  // Relies on rows in rising order of Unlock, as the loop stops at the first one out of reach.
  // With Unlock 1, 5 and 10, chapter 7 gives the second row's level.
  for (const cfg::PlaychallengeGold& row : rows) {
    if (row.Unlock > chapter) {
      break;
    }
    level = row.Id;
  }
  return level;
}

}  // namespace velmarsk
