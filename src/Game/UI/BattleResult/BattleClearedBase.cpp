/*
 * Fills the result window, either from the outcome settled on the device or from a server's reply.
 * Both ways share the same steps: SetWin picks the parts of a win or a loss, InitRewards builds
 * the cells and reports them to the logic, and InstallHomeActions sets the payouts that the
 * buttons run later. SetWin switches its parts as a group, so steps that override single parts
 * must come after it.
 */
#include "Game/UI/BattleResult/BattleClearedBase.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Const/ItemId.h"
#include "Game/Fight/FightManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/BattleResult/BattleSettlement.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kChapterKey = "common_ui_chapter";
constexpr std::string_view kBestTimeKey = "title_battle_best_time";
constexpr int kGoldChallengeTries = 901;

// Pads both parts to two digits and has no hours: 125 seconds read 02:05, and 3725 read 62:05.
std::string MinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void BattleClearedBase::OnAwake() {
  BaseUI::OnAwake();
  // The window stays hidden until one of the settling forms switches it on.
  Object().SetActive(false);
  ButtonDoubleAd->SetActive(true);
  NodeDouble->SetActive(false);
  // Taken before InitRewards first moves the button, as this is the place it returns to when there
  // are rewards.
  _confirmBeside = Confirm->GetRect().AnchoredPosition();
}

void BattleClearedBase::OnShow() {
  // Read before the settlement, which is given this flag.
  _isWin = Para.Get<bool>(0);
  MainLevelClearedClient();
  BaseUI::OnShow();
}

void BattleClearedBase::MainLevelClearedClient() {
  Object().SetActive(true);
  const BattleSettlement::Outcome outcome = BattleSettlement::Instance().SettleClient(_isWin);
  InitRewards(outcome.rewards);
  initUseTime(outcome.useTime);
  InitBestTime(outcome.levelId, outcome.useTime, outcome.bestTime);
  // Must precede the branch below: on a win it hides the large time, which a challenge then shows
  // again.
  SetWin(_isWin);
  if (!outcome.hasChapter) {
    // A challenge is no chapter: no chapter line, record or best time, as in the server's forms. Its time shows
    // large where they would stand, won or lost.
    _chapterText->SetText("");
    HideChapterParts();
    _failUseTimeText->Object().SetActive(true);
  }
  _killNumText->SetText(std::to_string(outcome.killed));
  InstallHomeActions();
}

// The actions capture nothing of the view, so a copy of them can still run after the window has
// closed.
void BattleClearedBase::InstallHomeActions() {
  // The payout belongs to the settlement, which pays it once, whichever way home runs it.
  OnBackHomeAction = {kForever, [] { BattleSettlement::Instance().PayHome(1); }};
  OnBackHomeDoubleAction = {kForever, [] { BattleSettlement::Instance().PayDouble(); }};
}

// Sets each part both ways, so a second call with the other result leaves nothing of the first on
// screen.
void BattleClearedBase::SetWin(bool isWin) {
  _isWin = isWin;
  for (const Ref<GameObject>& part : {_winTitleTip, _winBg, _newRecordTip, _congratulations}) {
    part->SetActive(isWin);
  }
  for (const Ref<GameObject>& part : {_bestTip, Ref<GameObject>(_useTimeText->Object()), _failedTitleTip, _failedBg,
                                      Ref<GameObject>(_failUseTimeText->Object())}) {
    part->SetActive(!isWin);
  }
}

void BattleClearedBase::initUseTime(int useTime) {
  _failUseTimeText->SetText(MinutesAndSeconds(useTime));
}

void BattleClearedBase::InitBestTime(int levelId, int useTime, int bestTime) {
  _chapterText->SetText(kChapterKey, levelId);
  _useTimeText->SetText(MinutesAndSeconds(useTime));
  _newRecordTip->SetActive(bestTime == useTime);
  SetBestTime(levelId, useTime, bestTime);
}

void BattleClearedBase::SetBestTime(int /*chapterId*/, int /*useTime*/, std::optional<int> lastBestTime) {
  // Without a best time the line reads 00:00.
  const int best = lastBestTime.value_or(0);
  _bestText->Object().SetActive(true);
  _bestText->SetText(kBestTimeKey, fmt::format("<color=#FFD800>{}</color>", MinutesAndSeconds(best)));
}

void BattleClearedBase::InitRewards(const std::vector<ItemPropData>& rewards) {
  // Starts empty because place i must belong to entry i of this call's rewards.
  _itemPosList.clear();
  std::vector<Ref<ItemPropBase>> cells;
  for (const ItemPropData& reward : rewards) {
    const Ref<ItemPropBase> cell = Instantiate(_rewardPrefab, _rewardContent)->GetComponent<ItemPropBase>();
    cell->OnUpdateView(reward.id, reward.count);
    cells.push_back(cell);
  }
  RewardsEmpty->SetActive(_rewardContent->ChildCount() == 0);
  // An ad that doubles nothing is no offer.
  ButtonDoubleAd->SetActive(!rewards.empty());
  // Without rewards the double button is hidden and only x changes: a button at (150, -300) moves
  // to (0, -300).
  Confirm->GetRect().SetAnchoredPosition(rewards.empty() ? Vec2(0, _confirmBeside.y) : _confirmBeside);
  // The new cells get their places from the layout. Read before this, the positions would not be
  // the final ones and the icons would fly from the wrong spots.
  LayoutDriver::Rebuild(*_rewardContent);
  for (const Ref<ItemPropBase>& cell : cells) {
    _itemPosList.push_back(cell->Position());
  }
  // Places and entries go out in the same order, which DoFly relies on.
  RewardPosCallBack(_itemPosList);
  RewardDataCallBack(rewards);
}

void BattleClearedBase::SetButtonDoubleAdActive(bool active) {
  ButtonDoubleAd->SetActive(active);
}

void BattleClearedBase::SetNodeDoubleActive(bool active) {
  NodeDouble->SetActive(active);
}

void BattleClearedBase::ShowCounts(int killed, int useTime) {
  _killNumText->SetText(std::to_string(killed));
  _useTimeText->SetText(MinutesAndSeconds(useTime));
  initUseTime(useTime);
}

// Call it after SetWin, which would switch the record mark back on for a win and the best-time
// pill for a loss.
void BattleClearedBase::HideChapterParts() {
  _chapterText->Object().SetActive(false);
  _newRecordTip->SetActive(false);
  _bestTip->SetActive(false);
  // The line lies over its pill rather than in it, so that a win shows it without the pill.
  _bestText->Object().SetActive(false);
}

void BattleClearedBase::MainLevelCleared(const ISocketPack& pack) {
  Object().SetActive(true);
  const Json data = pack.Data();
  FightManager& fight = FightManager::Instance();
  UserManager& user = UserManager::Instance();
  // This form knows the battle by its level id, where the device's knows it by its chapter.
  const int levelId = fight.BattleId();
  bool newChapter = false;
  // Only a win on the user's current chapter moves progress. With the user at 7, a win on 5
  // changes nothing here, while a win on 7 takes the next id from the reply.
  if (_isWin && levelId == user.Chapter()) {
    const Json& chapter = JsonTool::Member(data, "battleLevelMain");
    user.SetChapter(JsonTool::RequiredMember<int>(chapter, "battleId"));
    newChapter = true;
    MainLevelRewardController::Instance().InitData();
  }
  // Null covers both a missing field and an explicit null. SetReward then adds no experience, and
  // the settlement gets nullopt.
  const Json levelExp = data.contains("levelExp") ? data["levelExp"] : Json(nullptr);
  const int useTime = fight.GetUseTime();
  // Recorded before the texts are filled, as the best time it returns is the one shown.
  const int best = BattleSettlement::RecordProgress(levelId, levelId, useTime);
  initUseTime(useTime);
  InitBestTime(levelId, useTime, best);
  SetWin(_isWin);
  _killNumText->SetText(std::to_string(fight.GetKilledNum()));
  SetReward(JsonTool::Member(data, "reward"), levelExp);
  BattleSettlement::Instance().SettleServer(
      levelId, newChapter, levelExp.is_null() ? std::nullopt : std::optional(JsonTool::Read<TLevelExp>(levelExp)));
  InstallHomeActions();
}

void BattleClearedBase::GoldChallengeCleared(const ISocketPack& pack) {
  Object().SetActive(true);
  const Json data = pack.Data();
  const Json& gold = JsonTool::Member(data, "battleGold");
  // The reply's count is taken off the configured tries: 5 configured and a count of 2 leave 3.
  UserManager::Instance().GoldChallengeTimes =
      GameTool::GetDataConfig<int>(kGoldChallengeTries) - JsonTool::RequiredMember<int>(gold, "num");
  const FightManager& fight = FightManager::Instance();
  SetWin(_isWin);
  ShowCounts(fight.GetKilledNum(), fight.GetUseTime());
  SetReward(JsonTool::Member(data, "reward"));
  HideChapterParts();
  // Settles with level 0, no new chapter and no experience, since this battle belongs to no
  // chapter.
  BattleSettlement::Instance().SettleServer(0, false, std::nullopt);
  InstallHomeActions();
}

void BattleClearedBase::DailyChallengeCleared(const ISocketPack& pack) {
  Object().SetActive(true);
  const Json data = pack.Data();
  // Both fields are optional here; without one, the part it feeds keeps its present state.
  if (data.contains("reward")) {
    SetReward(data["reward"]);
  }
  if (data.contains("battleDaily")) {
    UserManager::Instance().SetDailyChallenge(JsonTool::Read<TDailyChallenge>(data["battleDaily"]));
  }
  const FightManager& fight = FightManager::Instance();
  SetWin(_isWin);
  ShowCounts(fight.GetKilledNum(), fight.GetUseTime());
  HideChapterParts();
  BattleSettlement::Instance().SettleServer(0, false, std::nullopt);
  InstallHomeActions();
}

void BattleClearedBase::SetReward(const Json& reward, const Json& levelExp) {
  std::vector<ItemPropData> entries;
  // The default argument is null, which this check passes over, so callers without experience need
  // no special case.
  if (levelExp.is_object()) {
    // Zero amounts are dropped, here and below, so that they neither make a cell nor bring up the
    // double offer.
    if (const int exp = JsonTool::MemberOr<int>(levelExp, "exp"); exp != 0) {
      entries.push_back({ItemId::Exp, exp});
    }
  }
  if (reward.is_object()) {
    if (const auto resource = reward.find("resource"); resource != reward.end()) {
      // Resources are keyed by their id as text, so "3": 50 becomes entry 3 with amount 50. The
      // items below are a list of objects that carry id and count as members.
      for (const auto& [id, count] : resource->items()) {
        if (const int amount = count.get<int>(); amount != 0) {
          entries.push_back({GameTool::ParseInt(id), amount});
        }
      }
    }
    if (const auto items = reward.find("items"); items != reward.end()) {
      for (const Json& item : *items) {
        if (const int amount = JsonTool::MemberOr<int>(item, "itemCount"); amount != 0) {
          entries.push_back({JsonTool::MemberOr<int>(item, "itemId"), amount});
        }
      }
    }
  }
  // An empty list goes on too, since InitRewards also sets the empty sign and the place of the
  // confirm button.
  InitRewards(entries);
}

}  // namespace velmarsk
