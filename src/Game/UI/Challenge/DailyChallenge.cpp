/*
 * Lets the player choose a difficulty, start the day's battle and claim a box for each difficulty
 * passed. The battle's id and the day's record live in UserManager and not in the panel, so the
 * reply handlers are static and the panel reads the record afresh whenever it draws or acts.
 * Waking asks the server for the record if none is held. The boxes are drawn on enabling and again
 * at each DAILY_CHALLENGE_CHANGE; the chosen difficulty is the panel's own state.
 */
#include "Game/UI/Challenge/DailyChallenge.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Net/NetManager.h"
#include "Core/Text/LocalManager.h"
#include "Core/Text/TextPlus.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Log.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ResPath.h"
#include "Game/Fight/FightManager.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/GameToolTexts.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonChestBubbleBase.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/UI/MainUI/ButtonRewardBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

// Sent as the battleType when asking the server for the day's battle.
constexpr int kDailyBattle = 4;
// A list of reward ids, one for each box, the easiest difficulty first.
constexpr int kBoxRewardsConfig = 904;
constexpr int kAffixColorsConfig = 905;
constexpr std::string_view kRefreshTimeKey = "common_ui_countdown_b";

/// In hex digits.
std::string ColorOf(const cfg::PlayAffixes& affix) {
  // Each entry is a pair, the affix type and then its colour. Shorter entries are skipped, and the
  // first one that matches wins.
  for (const auto& entry : GameTool::ConvertStringTo2DStringList(GameTool::DataConfigText(kAffixColorsConfig))) {
    if (entry.size() >= 2 && GameTool::ParseInt(entry[0]) == affix.Type) {
      return entry[1];
    }
  }
  throw Error("TbDataConfig {} has no colour for the type of affix {}", kAffixColorsConfig, affix.Id);
}

/// What the player data holds before the server has answered: nothing passed, nothing claimed.
TDailyChallenge Today() {
  return UserManager::Instance().DailyChallenge().value_or(TDailyChallenge{});
}

/// The server may send fewer flags than boxes; a missing one is not claimed.
bool IsClaimed(const TDailyChallenge& record, int index) {
  // With the flags {1, 0}, box 0 is claimed, box 1 is not, and box 2, which has no flag, is not
  // either.
  return index < std::ssize(record.ReceivedReward) && record.ReceivedReward[index] == 1;
}

/// Today's battle, once the server has named one that the tables know.
bool HasTodayBattle() {
  const UserManager& user = UserManager::Instance();
  if (!user.DailyChallenge()) {
    return false;
  }
  const int battleId = user.DailyChallengeBattleId;
  // GetAffixesInfos indexes the daily table with this id without a check of its own, so the id has
  // to be looked up here first.
  if (!Tables().TBPlaychallengeDaily.GetOrDefault(battleId) || !Tables().TbBattleLevelMain.GetOrDefault(battleId)) {
    Log::Warning("the day's challenge {} is no daily battle of the tables", battleId);
    return false;
  }
  return true;
}

/// A reply without the record leaves the one held, since an empty record would read as a new day.
void TakeRecord(const Json& data) {
  const Json& record = JsonTool::Member(data, "battleDaily");
  if (!record.is_object()) {
    throw Error("the reply has no \"battleDaily\" object");
  }
  UserManager::Instance().SetDailyChallenge(JsonTool::Read<TDailyChallenge>(record));
}

/// A refusal, such as a second tap on a box being claimed, comes without what the step needs: the reply stops there
/// and is dropped, and whatever was taken before stays.
template <class Step>
void DropIfUnread(const ISocketPack& pack, Step step) {
  try {
    step(pack.Data());
  } catch (const std::exception& error) {
    Log::Warning("the reply to request {} is dropped: {}", pack.c, error.what());
  }
}

}  // namespace

void DailyChallenge::OnBase() {
  _view->OnShowAffixes = {this, &DailyChallenge::Bind_ShowAffixes};
  _view->OnShowChallengeShop = {this, &DailyChallenge::Bind_ShowChallengeShop};
  _view->OnRewardBox = {this, &DailyChallenge::Bind_ClickRewardBox};
  _view->OnLevelToggle = {this, &DailyChallenge::Bind_ChangeLevel};
  _view->OnStartChallenge = {this, &DailyChallenge::Bind_StartChallenge};
}

void DailyChallenge::OnAwake() {
  Init();
}

void DailyChallenge::OnEnabled() {
  EventCenter::Instance().On(EventId::DAILY_CHALLENGE_CHANGE, {this, &DailyChallenge::RefreshRewardBoxState});
  ShowRefreshTime();
  // A record held from earlier, or changed by a battle meanwhile, shows at once.
  RefreshRewardBoxState();
}

void DailyChallenge::OnDisabled() {
  // Takes back the subscription of OnEnabled. The target and the method must stay the same in
  // both, and each enabling needs its disabling, or the boxes would be redrawn for a panel that is
  // not shown.
  EventCenter::Instance().Off(EventId::DAILY_CHALLENGE_CHANGE, {this, &DailyChallenge::RefreshRewardBoxState});
}

void DailyChallenge::Init() {
  // Brings the selection marks in line with _currentLevel, whichever of them the template left
  // active.
  Bind_ChangeLevel(kFirstChosen);
  if (!UserManager::Instance().DailyChallenge()) {
    RequestToday();
  }
}

void DailyChallenge::Bind_ChangeLevel(int index) {
  // Kept from 0, as the view counts; the battle and the affixes get it plus 1.
  _currentLevel = index;
  for (const Ref<GameObject>& icon : _view->LevelIcons) {
    icon->SetActive(false);
  }
  _view->LevelIcons.at(index)->SetActive(true);
}

void DailyChallenge::RefreshRewardBoxState() const {
  const TDailyChallenge record = Today();
  for (int i = 0; i < std::ssize(_view->RewardButtons); ++i) {
    ButtonRewardBase& box = *_view->RewardButtons[i];
    // Claimed is tested first, because a claimed box also belongs to a passed difficulty and would
    // otherwise be offered again. With MaxPassDiff 2 and the flags {1, 0, 0}, box 0 shows as
    // claimed, box 1 can be claimed and box 2 is still closed to the player.
    if (IsClaimed(record, i)) {
      box.ClaimedAction();
    } else if (i < record.MaxPassDiff) {
      box.CanClaimAction();
    } else {
      box.UnclaimedAction();
    }
  }
}

void DailyChallenge::Bind_ClickRewardBox(int index) const {
  const TDailyChallenge record = Today();
  const int difficulty = index + 1;
  // With MaxPassDiff 2, a tap on index 2 means difficulty 3 and previews the reward, while index 1
  // goes on to the claim. A tap on a claimed box does nothing.
  if (record.MaxPassDiff < difficulty) {
    const std::vector<std::string> rewards =
        GameTool::ConvertStringTo1DArray1WithString(GameTool::DataConfigText(kBoxRewardsConfig));
    if (index >= std::ssize(rewards)) {
      throw Error("TbDataConfig {} has no reward for box {}", kBoxRewardsConfig, index);
    }
    _view->ChestRewardShow->ShowAbove(_view->RewardButtons.at(index)->Position(), GameTool::ParseInt(rewards[index]));
  } else if (!IsClaimed(record, index)) {
    // Nothing is marked as claimed here: the box changes only once the reply's record has been
    // stored. The request counts difficulties from 1, unlike the index.
    NetManager::Instance().Send(RequestId::DAILY_CHALLENGE_CHEST, {{"diffIds", {difficulty}}},
                                {kForever, &DailyChallenge::OnRewardBoxReply});
  }
}

void DailyChallenge::Bind_ShowAffixes() const {
  if (HasTodayBattle()) {
    ShowAffixesInfos(UserManager::Instance().DailyChallengeBattleId, _currentLevel + 1, nullptr);
  }
}

void DailyChallenge::Bind_StartChallenge() const {
  if (!HasTodayBattle()) {
    return;
  }
  // The panel may sit in the challenge window, which would cover the battle and keep it paused.
  UIManager::Instance().CloseUI(UIDataInfo::PlayChallengeDailyEventMain);
  // No chapter: the result must leave the campaign's progress, times and boxes alone.
  FightManager::Instance().FightParam = {
      .FightLevelID = UserManager::Instance().DailyChallengeBattleId,
      .Diff = _currentLevel + 1,
      .TableId = 0,
  };
  // Comes last, when the parameters are complete. The assignment above replaces the whole
  // FightParam, so the fields it does not name go back to their defaults instead of keeping an
  // earlier battle's values.
  GameSceneManager::Instance().SetState(SceneName::Fight);
}

void DailyChallenge::ShowRefreshTime() const {
  // Worked out at each enabling, so the text gives the time left at that moment.
  const int64_t left = TimerManager::TomorrowZeroTime() - TimerManager::TimeNow();
  _view->RefreshTimeText->SetText(kRefreshTimeKey, GameTool::TimeShowCountDown(left));
}

void DailyChallenge::RequestToday() {
  NetManager::Instance().Send(RequestId::BATTLE_MAIN_LEVEL_GET, {{"battleType", kDailyBattle}},
                              {kForever, &DailyChallenge::OnTodayReply});
}

void DailyChallenge::OnTodayReply(const ISocketPack& pack) {
  DropIfUnread(pack, [](const Json& data) {
    // The id goes in before the record, since HasTodayBattle takes a held record to mean that the
    // server has named the battle.
    UserManager::Instance().DailyChallengeBattleId = JsonTool::RequiredMember<int>(data, "todayBattleId");
    TakeRecord(data);
  });
}

void DailyChallenge::OnRewardBoxReply(const ISocketPack& pack) {
  DropIfUnread(pack, [](const Json& data) {
    // Shown before the record is read, so a reply with a reward but no record still shows what was
    // won, and the flags held so far stay.
    CommonRewardPopBase::ShowView(JsonTool::Member(data, "reward"));
    TakeRecord(data);
  });
}

// Builds one entry for each affix id in the chosen difficulty's list, in the order of the list. An
// affix whose type has no colour makes the whole call throw.
std::vector<ItemInfo> DailyChallenge::GetAffixesInfos(int battleId, int diff) {
  const cfg::PlaychallengeDaily& battle = Tables().TBPlaychallengeDaily[battleId];
  const std::string& ids = diff == 1 ? battle.AffixesLevel1 : diff == 2 ? battle.AffixesLevel2 : battle.AffixesLevel3;
  std::vector<ItemInfo> infos;
  for (const int id : GameTool::ConvertStringTo1DArray1(ids)) {
    const cfg::PlayAffixes& affix = Tables().TBPlayAffixes[id];
    ItemInfo& info = infos.emplace_back();
    info.Icon = UITools::GetIconSprite(fmt::format("{}{}", ResPath::PlayAffixesPath, affix.Image));
    // The colour comes from the config without a leading #, which is added here.
    info.Name = fmt::format("<color=#{}>{}</color>", ColorOf(affix), LocalManager::GetText(affix.Name));
    // Unlike the name, which is already translated and coloured, the description goes on just as
    // the table holds it.
    info.Desc = affix.Desc;
  }
  return infos;
}

void DailyChallenge::ShowAffixesInfos(int battleId, int diff, Action closeCallBack) {
  UIManager::Instance().OpenUI(UIDataInfo::BattleAffixes, std::move(closeCallBack), {GetAffixesInfos(battleId, diff)});
}

}  // namespace velmarsk
