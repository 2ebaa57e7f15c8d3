#include "devserver/RankRules.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "Data/Tables.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"
#include "devserver/MailRules.h"

namespace velmarsk::devserver {
namespace {

constexpr int kBoard = 1706;
constexpr int kReachedTasks = 1707;
constexpr int kClaimTask = 1708;
constexpr int kChapterBoard = 1;
constexpr int kLevelBoard = 2;
/// The server's own players on each board.
constexpr int kOthers = 100;
/// The best score of a board that no rank task names.
constexpr int kBestWithoutTasks = 10;
constexpr int kRefused = GameRules::kRefused;

struct Entry {
  Json playerInfo;
  int score = 0;
};

Json PlayerInfo(const std::string& name) {
  return {{"name", name}, {"headId", 1}, {"headUrl", ""}, {"headFrame", 0}};
}

/// The player's own name, as the login tells it.
Json OwnInfo(const Call& call) {
  const std::string& uid = call.account.gameUid;
  return PlayerInfo(fmt::format("Survivor {}", uid.substr(uid.size() - std::min<size_t>(4, uid.size()))));
}

int OwnScore(const Call& call, int board) {
  return board == kLevelBoard ? call.profile.level : call.profile.chapter - 1;
}

/// The others' best score stops one short of the board's last rank task, which waits for the player.
int BestOfOthers(const cfg::Tables& tables, int board) {
  int last = 0;
  for (const cfg::PlayerRank& row : tables.TBPlayerRank.DataList()) {
    last = row.RankType == board ? std::max(last, row.TaskPara) : last;
  }
  return last > 0 ? std::max(1, last - 1) : kBestWithoutTasks;
}

/// The server's players, best first: a step down every few places.
std::vector<Entry> Others(const cfg::Tables& tables, int board) {
  const int best = BestOfOthers(tables, board);
  std::vector<Entry> others;
  for (int place = 0; place < kOthers; ++place) {
    const int number = 1000 + (place * 7919 + board * 104'729) % 9000;
    others.push_back({.playerInfo = PlayerInfo(fmt::format("Survivor {}", number)),
                      .score = std::max(1, best - place * best / kOthers)});
  }
  return others;
}

bool IsBoard(int board) {
  return board == kChapterBoard || board == kLevelBoard;
}

/// Who reached a rank task first: the best of the server's players, else the player, else nobody yet.
std::optional<Json> Achiever(const Call& call, const cfg::PlayerRank& task) {
  if (!IsBoard(task.RankType)) {
    return std::nullopt;
  }
  const std::vector<Entry> others = Others(call.tables, task.RankType);
  if (others.front().score >= task.TaskPara) {
    return others.front().playerInfo;
  }
  return OwnScore(call, task.RankType) >= task.TaskPara ? std::optional(OwnInfo(call)) : std::nullopt;
}

Json& Claimed(Call& call) {
  Json& claimed = call.account.state["rankTasks"];
  if (!claimed.is_array()) {
    claimed = Json::array();
  }
  return claimed;
}

Answer Board(Call& call) {
  const int board = call.body.at("type").get<int>();
  const int start = call.body.at("start").get<int>();
  const int end = call.body.at("end").get<int>();
  if (!IsBoard(board) || start < 0 || end < start) {
    return {.status = kRefused};
  }
  std::vector<Entry> entries = Others(call.tables, board);
  const int own = OwnScore(call, board);
  // Behind those with the same score, who got there first.
  const auto at = std::ranges::find_if(entries, [own](const Entry& entry) { return entry.score < own; });
  const auto place = static_cast<int>(at - entries.begin()) + 1;
  Entry mine{.playerInfo = OwnInfo(call), .score = own};
  entries.insert(at, std::move(mine));
  Json rows = Json::array();
  for (int i = start; i <= end && i < static_cast<int>(entries.size()); ++i) {
    rows.push_back({{"score", std::to_string(entries[i].score)}, {"playerInfo", entries[i].playerInfo}});
  }
  return {.data = {{"rank", place}, {"score", std::to_string(own)}, {"rankArray", rows}}};
}

/// The game always asks with the first board's type, and shows the tasks of every board from this one list.
Answer ReachedTasks(Call& call) {
  Json ranks = Json::array();
  for (const cfg::PlayerRank& task : call.tables.TBPlayerRank.DataList()) {
    if (const std::optional<Json> achiever = Achiever(call, task)) {
      ranks.push_back({{"specId", task.Id}, {"playerInfo", *achiever}});
    }
  }
  return {.data = {{"ranks", ranks}}};
}

/// Once a task is reached by anyone, each player may claim it once.
Answer ClaimTask(Call& call) {
  const cfg::PlayerRank* task = call.tables.TBPlayerRank.GetOrDefault(call.body.at("specId").get<int>());
  Json& claimed = Claimed(call);
  if (!task || !Achiever(call, *task) || std::ranges::find(claimed, Json(task->Id)) != claimed.end()) {
    return {.status = kRefused};
  }
  claimed.push_back(task->Id);
  Goods goods(call);
  goods.AddReward(task->Reward);
  Answer answer{.data = {{"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  SendRankGoalMails(call, answer.after);
  return answer;
}

void OnLogin(Call& call, Json& data) {
  std::set<int> boards;
  for (const cfg::PlayerRank& task : call.tables.TBPlayerRank.DataList()) {
    boards.insert(task.RankType);
  }
  const Json claimed = Claimed(call);
  Json ranks = Json::array();
  for (const int board : boards) {
    Json received = Json::array();
    for (const Json& id : claimed) {
      const cfg::PlayerRank* task = call.tables.TBPlayerRank.GetOrDefault(id.get<int>());
      if (task && task->RankType == board) {
        received.push_back(id);
      }
    }
    ranks.push_back({{"type", board}, {"received", received}});
  }
  data["userServerRanks"] = ranks;
}

}  // namespace

void AddRankRules(GameRules& rules) {
  rules.AddLoginPart(OnLogin);
  rules.Handle(kBoard, Board);
  rules.Handle(kReachedTasks, ReachedTasks);
  rules.Handle(kClaimTask, ClaimTask);
}

}  // namespace velmarsk::devserver
