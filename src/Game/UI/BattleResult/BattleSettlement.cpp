/*
 * Works out what a finished battle pays and hands it over in two steps. SettleClient pays the gold
 * and stores chapter and records at once, while SettleServer only takes over the server's totals;
 * both leave a _pending entry for the way home. PayHome consumes that entry, and PayDouble adds
 * the gold again before calling it. A settlement must therefore come before either payment, and a
 * new one replaces an entry still waiting.
 */
#include "Game/UI/BattleResult/BattleSettlement.h"

#include "Core/Storage/LocalStorage.h"
#include "Engine/Base/Math.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Chapter/MainLevelRewardController.h"
#include "Game/User/UserChallengeManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kFirstLevel = 1;
constexpr float kPerTenThousand = 10000;

/// The two numbers of a reward field; `field` names it in the error.
std::vector<int> Pair(std::string_view text, int tableId, std::string_view field) {
  std::vector<int> numbers = GameTool::ConvertStringTo1DArray1(text);
  if (numbers.size() < 2) {
    throw Error("TBPlayLevelMain {}: {} '{}' has fewer than two numbers", tableId, field, text);
  }
  return numbers;
}

std::string BestTimeKey(int levelId) {
  return fmt::format("BestTime{}", levelId);
}

}  // namespace

BattleSettlement::Outcome BattleSettlement::SettleClient(bool isWin) {
  FightManager& fight = FightManager::Instance();
  UserManager& user = UserManager::Instance();
  // Cleared first, so that if a reward row throws below, nothing of an earlier battle can still be
  // paid.
  _pending.reset();
  _gold = 0;

  Outcome outcome;
  outcome.isWin = isWin;
  outcome.tableId = fight.FightParam.TableId;
  outcome.levelId = fight.BattleId();
  outcome.useTime = fight.GetUseTime();
  outcome.killed = fight.GetKilledNum();
  Pending pending{.tableId = outcome.tableId};

  // A challenge is no chapter: it pays its battle's gold, and leaves the campaign as it is.
  const cfg::PlayLevelMain* chapter = Tables().TBPlayLevelMain.GetOrDefault(outcome.tableId);
  outcome.hasChapter = chapter != nullptr;
  if (chapter) {
    // Both fields are read before the player's data changes, so a bad row throws with nothing half
    // settled.
    const std::vector<int> exp = Pair(chapter->ExpReward, outcome.tableId, "ExpReward");
    const std::vector<int> reward =
        Pair(isWin ? chapter->WinReward : chapter->FailReward, outcome.tableId, isWin ? "WinReward" : "FailReward");
    // ExpReward holds the experience for a loss, then for a win: with 20 and 50, a win gives 50
    // and a loss 20.
    outcome.rewards = {{reward[0], reward[1]}, {ItemId::Exp, isWin ? exp[1] : exp[0]}};
    pending.exp = outcome.rewards[1].count;
    // Only a win in the player's current chapter moves the campaign on; winning an earlier one
    // again does not.
    if (isWin && outcome.tableId == user.Chapter()) {
      user.SetChapter(outcome.tableId + 1);
      pending.newChapter = true;
    }
    if (isWin) {
      RecordRemainHp(outcome.tableId, fight.FightParam.Diff);
      MainLevelRewardController::Instance().InitData();
    }
  }

  const int battleGold = fight.GetGoldNum();
  if (!chapter && battleGold > 0) {
    // The battle's own gold is all there is, and the cell shows it rather than leave the rewards empty.
    outcome.rewards = {{ResourceType::Gold, battleGold}};
  }
  // Widened before the sum so it cannot overflow an int. A battle gold of 30 and a reward count of
  // 100 make 130; without a chapter the rewards may be empty and are not indexed.
  _gold = static_cast<int64_t>(battleGold) + (chapter ? outcome.rewards[0].count : 0);
  user.SetGoldCoins(user.GoldCoins() + _gold);
  outcome.bestTime = RecordProgress(outcome.tableId, outcome.levelId, outcome.useTime);
  _pending = pending;
  return outcome;
}

void BattleSettlement::SettleServer(int tableId, bool newChapter, std::optional<TLevelExp> levelExp) {
  // No gold is paid on this path, so PayDouble adds none either.
  _gold = 0;
  _pending = Pending{.tableId = tableId, .newChapter = newChapter, .levelExp = levelExp};
}

void BattleSettlement::RecordRemainHp(int tableId, int diff) {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  if (!role) {
    return;
  }
  const std::shared_ptr<RoleAttr> attr = role->GetRoleAttr();
  const int maxHp = attr ? attr->GetBaseMaxHp() : 0;
  // Also covers a missing attr, which gives 0 here, and keeps the division below from a zero
  // divisor.
  if (maxHp <= 0) {
    return;
  }
  // In parts of ten thousand: 350 of 1400 HP gives 2500.
  const float share = static_cast<float>(attr->GetNowHp()) * kPerTenThousand / static_cast<float>(maxHp);
  UserChallengeManager::Instance().RecordRemainHp(tableId, diff, TruncateToInt(share));
}

int BattleSettlement::RecordProgress(int tableId, int levelId, int useTime) {
  if (tableId > LocalStorage::GetOr<int>(LocalStorageId::BattleChapter, kPerUser, 0)) {
    LocalStorage::SetStorage(LocalStorageId::BattleChapter, tableId, kPerUser);
  }
  if (levelId == kFirstLevel && useTime > LocalStorage::GetOr<int>(LocalStorageId::Survival, kPerUser, 0)) {
    LocalStorage::SetStorage(LocalStorageId::Survival, useTime, kPerUser);
  }
  const std::string key = BestTimeKey(levelId);
  const std::optional<int> best = LocalStorage::TryGet<int>(key, kPerUser);
  // The best time is the longest: against a record of 300, a 280 returns 300, and a 320 is stored
  // and returned.
  if (best && *best >= useTime) {  // An equal time keeps the record as it is.
    return *best;
  }
  LocalStorage::SetStorage(key, useTime, kPerUser);
  return useTime;
}

bool BattleSettlement::PayDouble() {
  // Checked before the gold, because PayHome would refuse only after it had been added.
  if (!_pending) {
    return false;
  }
  UserManager& user = UserManager::Instance();
  user.SetGoldCoins(user.GoldCoins() + _gold);
  return PayHome(2);
}

bool BattleSettlement::PayHome(int times) {
  if (!_pending) {
    return false;
  }
  // Taken out before anything is paid, so a repeated call finds nothing and returns false.
  const Pending pending = *std::exchange(_pending, std::nullopt);
  UserManager& user = UserManager::Instance();
  if (pending.levelExp) {
    // Totals replace the player's values, so `times` has no effect on them.
    user.SetServerLevelAndExp(pending.levelExp->level, pending.levelExp->exp);
  } else {
    int exp = user.Exp;
    for (int i = 0; i < times; ++i) {
      // Added step by step so that a large sum stops at the limit instead of overflowing.
      exp = SaturatingAdd(exp, pending.exp);
    }
    user.SetLevelAndExp(user.Level, exp);
  }
  if (pending.newChapter) {
    // After the last chapter there is none to open, but the win still counts.
    if (Tables().TBPlayLevelMain.GetOrDefault(user.Chapter())) {
      UIManager::Instance().OpenUI(UIDataInfo::ChapterOpenPop, {user.Chapter()});
    }
    LocalStorage::SetStorage(LocalStorageId::WinChapter, pending.tableId, kPerUser);
  }
  return true;
}

}  // namespace velmarsk
