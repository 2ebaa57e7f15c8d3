#include "devserver/MailRules.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "Data/Tables.h"
#include "Engine/Base/Error.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kMails = 921;
constexpr int kDeleteMails = 922;
constexpr int kClaimMails = 926;
constexpr int kRead = 1;
constexpr int kClaimed = 1;
constexpr int kRefused = GameRules::kRefused;
constexpr int kMailPush = 10264;

/// A new mail of a row of the mail table. Nothing tells the server that a mail was opened, so one with nothing to
/// claim counts as read from the start, and can be deleted once seen.
Json NewMail(const Call& call, const cfg::Mail& row, const std::string& id) {
  return {{"id", id},
          {"mailType", row.Type},
          {"xmlId", row.Id},
          {"sendTime", call.now},
          {"status", row.Reward == 0 ? kRead : 0},
          {"rewardId", row.Reward},
          {"rewardStatus", 0}};
}

/// The rows of the mail table that are sent on a rank goal claimed, not with the account.
std::vector<int> RankGoalMails(const Call& call) {
  const Json& rows = call.Content("rankGoalMails");
  return rows.is_null() ? std::vector<int>{} : rows.get<std::vector<int>>();
}

/// The account's mails, the table's mails the first time.
Json& Mails(Call& call) {
  Json& mails = call.account.state["mails"];
  if (!mails.is_array()) {
    mails = Json::array();
    const std::vector<int> onEvent = RankGoalMails(call);
    for (const cfg::Mail& row : call.tables.TBMail.DataList()) {
      if (std::ranges::find(onEvent, row.Id) == onEvent.end()) {
        mails.push_back(NewMail(call, row, fmt::format("mail-{}", row.Id)));
      }
    }
  }
  return mails;
}

/// The positions of the mails that the body's "mailIds" name; none when one is not there or is named twice.
std::optional<std::vector<size_t>> Named(Call& call) {
  const Json& mails = Mails(call);
  std::vector<size_t> named;
  std::set<std::string> seen;
  for (const Json& id : call.body.at("mailIds")) {
    const auto found = std::ranges::find_if(mails, [&](const Json& mail) { return mail["id"] == id; });
    if (found == mails.end() || !seen.insert(id.get<std::string>()).second) {
      return std::nullopt;
    }
    named.push_back(static_cast<size_t>(found - mails.begin()));
  }
  if (named.empty()) {
    return std::nullopt;
  }
  return named;
}

bool HasExpired(const Call& call, const Json& mail) {
  const cfg::Mail* row = call.tables.TBMail.GetOrDefault(mail["xmlId"].get<int>());
  return row && row->Time > 0 && call.now >= mail["sendTime"].get<int64_t>() + int64_t{row->Time} * 3600;
}

Answer List(Call& call) {
  const int type = call.body.at("mailType").get<int>();
  Json mails = Json::array();
  for (const Json& mail : Mails(call)) {
    if (mail["mailType"] == type) {
      mails.push_back(mail);
    }
  }
  const auto count = mails.size();
  return {.data = {{"mails", std::move(mails)}, {"mailType", type}, {"count", count}}};
}

/// Only read mails whose attachment is claimed, or that have none.
Answer Delete(Call& call) {
  const std::optional<std::vector<size_t>> named = Named(call);
  Json& mails = Mails(call);
  const auto isDeletable = [&](size_t at) {
    const Json& mail = mails[at];
    return mail["status"] == kRead && (mail["rewardId"] == 0 || mail["rewardStatus"] == kClaimed);
  };
  if (!named || !std::ranges::all_of(*named, isDeletable)) {
    return {.status = kRefused};
  }
  const Json ids = call.body.at("mailIds");
  std::erase_if(mails.get_ref<Json::array_t&>(),
                [&](const Json& mail) { return std::ranges::find(ids, mail["id"]) != ids.end(); });
  return {.data = {{"mailIds", ids}}};
}

/// The attachments of mails not yet claimed, all at once; claiming marks a mail read. The game's "Claim all" names
/// expired mails too: they are passed over and stay as they are, and only a claim with nothing left to pay is refused.
Answer Claim(Call& call) {
  const std::optional<std::vector<size_t>> named = Named(call);
  Json& mails = Mails(call);
  const auto isOwed = [&](size_t at) { return mails[at]["rewardId"] != 0 && mails[at]["rewardStatus"] != kClaimed; };
  if (!named || !std::ranges::all_of(*named, isOwed)) {
    return {.status = kRefused};
  }
  std::vector<size_t> paid;
  std::ranges::copy_if(*named, std::back_inserter(paid), [&](size_t at) { return !HasExpired(call, mails[at]); });
  if (paid.empty()) {
    return {.status = kRefused};
  }
  std::vector<int> rewards;
  for (const size_t at : paid) {
    mails[at]["status"] = kRead;
    mails[at]["rewardStatus"] = kClaimed;
    rewards.push_back(mails[at]["rewardId"].get<int>());
  }
  // After the mails change: a piece of equipment adds to the account's state.
  Goods goods(call);
  for (const int rewardId : rewards) {
    goods.AddReward(rewardId);
  }
  Answer answer{.data = {{"rewardResult", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void SendRankGoalMails(Call& call, std::vector<Push>& pushes) {
  for (const int rowId : RankGoalMails(call)) {
    const cfg::Mail* row = call.tables.TBMail.GetOrDefault(rowId);
    if (!row) {
      throw Error("the mail table has no row {} to send", rowId);
    }
    // Ids are never used twice, even after the earlier mails are deleted. (A new member of the state moves the
    // others, so the mails are looked up after it.)
    Json& counter = call.account.state["mailsSent"];
    const int sent = counter.is_number() ? counter.get<int>() + 1 : 1;
    counter = sent;
    Json& mails = Mails(call);
    mails.push_back(NewMail(call, *row, fmt::format("mail-{}-{}", rowId, sent)));
    pushes.push_back({kMailPush, mails.back()});
  }
}

void AddMailRules(GameRules& rules) {
  // The mailbox is made with the account, so that a refused request changes nothing.
  rules.AddLoginPart([](Call& call, Json&) { Mails(call); });
  rules.Handle(kMails, List);
  rules.Handle(kDeleteMails, Delete);
  rules.Handle(kClaimMails, Claim);
}

}  // namespace velmarsk::devserver
