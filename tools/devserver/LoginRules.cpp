#include "devserver/LoginRules.h"

#include <array>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "Engine/Base/Parse.h"
#include "devserver/ActivityRules.h"
#include "devserver/BattleRules.h"
#include "devserver/ChestRules.h"
#include "devserver/DailyAds.h"
#include "devserver/EquipRules.h"
#include "devserver/Equipment.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"
#include "devserver/LobbyRules.h"
#include "devserver/MailRules.h"
#include "devserver/PayRules.h"
#include "devserver/Play.h"
#include "devserver/RankRules.h"
#include "devserver/StoreRules.h"
#include "devserver/TaskRules.h"

namespace velmarsk::devserver {
namespace {

constexpr int kLogin = 1;
constexpr int kLoginOver = 82;
constexpr int kEquipmentPush = 12000;

struct Grant {
  int itemId;
  int amount;
};

/// What a new account finds in its bag: keys for the chests, materials, a supply pack and one revive coin.
constexpr std::array kStarterGoods = {
    Grant{1020001, 3}, Grant{1020002, 1}, Grant{1050001, 5}, Grant{1050002, 5}, Grant{1010001, 1}, Grant{1040001, 1},
};

/// The bag as the game will hold it once the pushes that its save does not show yet are in. The store counts its keys
/// from the login's items alone.
Json HeldItems(Call& call) {
  std::set<int> ids;
  for (const auto& [itemId, amount] : call.profile.items) {
    ids.insert(itemId);
  }
  const Json pushedItems = call.account.state.value("pushedItems", Json::object());
  for (const auto& [id, pushed] : pushedItems.items()) {
    ids.insert(Parse<int>(id));
  }
  ids.erase(Goods::kGold);
  ids.erase(Goods::kDiamonds);
  const Goods goods(call);
  Json items = Json::array();
  for (const int id : ids) {
    items.push_back({{"itemId", id}, {"amount", goods.Held(id)}});
  }
  return items;
}

/// The starter goods, as the absolute counts that the bag is to hold.
void GrantStarterGoods(Call& call, std::vector<Push>& pushes) {
  Goods goods(call);
  for (const Grant& grant : kStarterGoods) {
    goods.Add(grant.itemId, grant.amount);
  }
  goods.Settle(pushes);
}

Json UserInfo(const Account& account) {
  return {
      {"name", fmt::format("Survivor {}", account.gameUid.substr(account.gameUid.size() - 4))},
      {"headUrl", ""},
      {"skin", 0},
      {"headFrame", 0},
      {"equips", nullptr},
      {"title", 0},
      {"headId", 1},
  };
}

Answer LogIn(Call& call, const GameRules& rules) {
  Account& account = call.account;
  Json& state = account.state;
  if (!state.contains("regTime")) {
    state["regTime"] = call.now;
  }
  // Made here, so that no later rule adds it while it holds another member of the state.
  if (!state.contains("pushedItems")) {
    state["pushedItems"] = Json::object();
  }
  // The goals look at the pieces owned while they hold their own records.
  Equipment::Pieces(account);
  // The first account stands for the player who has been playing offline, whose registration is long past.
  const bool isRegister = account.isFresh && account.gameUid != Accounts::kFirstUid;
  const PlayerProfile& profile = call.profile;
  // They go out after the reply, whose items already count them.
  std::vector<Push> starter;
  if (std::exchange(account.isFresh, false)) {
    GrantStarterGoods(call, starter);
  }

  Json data = {
      {"userInfo", UserInfo(account).dump()},
      {"power", 0},
      {"gameUid", account.gameUid},
      {"systemZeroTime", call.now - call.now % kSecondsPerDay},
      {"regTime", state["regTime"]},
      {"serverTime", call.now},
      {"deviceId", account.deviceId},
      {"isRegister", isRegister},
      {"level", profile.level},
      {"exp", profile.exp},
      {"energy", nullptr},
      {"k", 0},
      {"registk", 0},
      {"currk", 0},
      {"uidABTest", 0},
      {"lastLoginTime", state.value("lastLoginTime", call.now)},
      {"serverBeginTime", state["regTime"]},
      {"resource", {{"1", profile.gold}, {"2", profile.diamonds}}},
      {"items", HeldItems(call)},
      {"talents", Json::array()},
      {"buffs", Json::array()},
      {"advertisements", TodaysAds(call)},
      {"exchangeStages", Json::array()},
  };
  for (const LoginPart& part : rules.LoginParts()) {
    part(call, data);
  }
  state["lastLoginTime"] = call.now;

  Answer answer{.data = std::move(data)};
  // The login's list of pieces is there for the record; each piece also comes as the push that the game files it by.
  for (const Json& piece : Equipment::Pieces(account)) {
    answer.after.push_back({.id = kEquipmentPush, .data = piece});
  }
  answer.after.insert(answer.after.end(), starter.begin(), starter.end());
  return answer;
}

}  // namespace

void AddLoginRules(GameRules& rules) {
  rules.Handle(kLogin, [&rules](Call& call) { return LogIn(call, rules); });
  rules.Handle(kLoginOver, [](Call&) { return Answer{}; });
}

void AddAllRules(GameRules& rules) {
  AddLoginRules(rules);
  AddLobbyRules(rules);
  AddStoreRules(rules);
  AddTaskRules(rules);
  AddActivityRules(rules);
  AddMailRules(rules);
  AddRankRules(rules);
  AddBattleRules(rules);
  AddChestRules(rules);
  AddPayRules(rules);
  AddEquipRules(rules);
  AddPlayRules(rules);
}

}  // namespace velmarsk::devserver
