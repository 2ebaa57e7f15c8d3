#include "devserver/Play.h"

#include <algorithm>
#include <string>

#include "Data/Tables.h"
#include "devserver/ActivityRules.h"
#include "devserver/Equipment.h"
#include "devserver/TaskRules.h"

namespace velmarsk::devserver {
namespace {

constexpr int kLogin = 1;
constexpr int kDailyShop = 818;
constexpr int kFreeGift = 819;
constexpr int kOpenChest = 820;
constexpr int kUpgrade = 1803;
constexpr int kMerge = 1804;
constexpr int kPatrol = 1807;
constexpr int kDailyChallengeBox = 1809;
constexpr int kQuickPatrol = 1808;
constexpr int kGiftForFree = 1;
constexpr int kQuickPatrolByAd = 6;

/// {"counts": {kind: total}, "chapter", "level": as last seen in the save, "loginDay"}.
Json& PlayState(Call& call) {
  Json& play = call.account.state["play"];
  if (!play.is_object()) {
    play = {{"counts", Json::object()}};
  }
  return play;
}

std::vector<Played> FromRequest(int requestId, const Call& call) {
  const Json& body = call.body;
  switch (requestId) {
    case kOpenChest:
      return {{kChestsOpened, body.value("num", 1)}};
    case kUpgrade:
      return {{kEquipmentLevels, body.value("addLv", 1)}};
    case kMerge:
      return {{kEquipmentMerged, 1}};
    case kDailyShop:
      return {{kShopGoodsBought, 1}};
    case kDailyChallengeBox:
      return {{kBattlesWon, 1}};
    case kPatrol:
    case kQuickPatrol:
      return {{kPatrolsClaimed, 1}};
    case kFreeGift: {
      const int type = body.value("type", 0);
      if (type == kQuickPatrolByAd) {
        return {{kPatrolsClaimed, 1}, {kAdsWatched, 1}};
      }
      // Every other kind of free gift but the plain one comes after an ad.
      return type == kGiftForFree ? std::vector<Played>{} : std::vector<Played>{{kAdsWatched, 1}};
    }
    default:
      return {};
  }
}

/// The chapters won since the last look, the values reached, and a new day played.
std::vector<Played> FromSave(Call& call) {
  Json& play = PlayState(call);
  const int chapter = call.profile.chapter;
  std::vector<Played> played;
  // What the save held when the server first saw it was played before, and counts for nothing.
  if (play.contains("chapter") && chapter > play["chapter"].get<int>()) {
    played.push_back({kBattlesWon, chapter - play["chapter"].get<int>()});
  }
  play["chapter"] = std::max(chapter, play.value("chapter", chapter));
  played.push_back({kChaptersCleared, play["chapter"].get<int>() - 1});
  played.push_back({kLevelReached, call.profile.level});
  // A day counts as played with its first request, the login or any other.
  if (play.value("loginDay", int64_t{-1}) != call.Today()) {
    play["loginDay"] = call.Today();
    played.push_back({kDaysLoggedIn, 1});
  }
  return played;
}

}  // namespace

bool IsReached(int kind) {
  return kind == kLevelReached || kind == kChaptersCleared || kind == kEquipmentOwned;
}

int64_t EquipmentOwned(Call& call, int quality) {
  const Json& pieces = Equipment::Pieces(call.account);
  return std::ranges::count_if(pieces, [&](const Json& piece) {
    const cfg::EquipMain* row = call.tables.TBEquipMain.GetOrDefault(piece["equipId"].get<int>());
    return row && row->Qual >= quality;
  });
}

int64_t PlayTotal(const Call& call, int kind) {
  const Json& play = call.account.state.value("play", Json::object());
  return play.value("counts", Json::object()).value(std::to_string(kind), int64_t{0});
}

void CountPlay(Call& call, const std::vector<Played>& played, std::vector<Push>& pushes) {
  Json& counts = PlayState(call)["counts"];
  for (const Played& one : played) {
    const std::string key = std::to_string(one.kind);
    const int64_t total = counts.value(key, int64_t{0});
    counts[key] = IsReached(one.kind) ? std::max(total, one.amount) : total + one.amount;
  }
  CountTasks(call, played, pushes);
  CountActivities(call, played, pushes);
}

void CatchUp(Call& call, std::vector<Push>& pushes) {
  CountPlay(call, FromSave(call), pushes);
}

void AddPlayRules(GameRules& rules) {
  rules.Observe([](int requestId, Call& call, Answer& answer) {
    // The login counts itself before it lists the records.
    if (requestId == kLogin) {
      return;
    }
    std::vector<Played> played = FromSave(call);
    const std::vector<Played> requested = FromRequest(requestId, call);
    played.insert(played.end(), requested.begin(), requested.end());
    CountPlay(call, played, answer.after);
  });
}

}  // namespace velmarsk::devserver
