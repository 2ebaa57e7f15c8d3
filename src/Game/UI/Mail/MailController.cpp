/*
 * Keeps the player's mails by kind and talks to the server about them. InitData empties the lists
 * and requests each kind; the answers pass through UpdateMail, which checks every mail before it
 * is stored. Claims and deletions mark their mail ids as under way, send a request, and change the
 * stored mails only when the server has accepted; the marks go with either answer. MAIL_UPDATE
 * tells listeners that the lists may have changed.
 */
#include "Game/UI/Mail/MailController.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/ranges.h>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/Tools/ServerRecords.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int64_t kSecondsPerHour = 3600;

// The tips of the mailbox.
constexpr std::string_view kNothingToDelete = "error_tips_mail_1";
constexpr std::string_view kNothingToClaim = "error_tips_mail_2";
constexpr std::string_view kMailSkipped = "error_tips_mail_3";
constexpr std::string_view kDeleted = "error_tips_mail_4";

bool IsDeletable(const TMailData& mail) {
  constexpr int kRead = 1;
  // A reward not yet claimed keeps even a read mail from being deleted.
  return mail.status == kRead && (mail.rewardId == 0 || mail.rewardStatus == 1);
}

/// The parts of a mail's reward, as item id and amount.
std::vector<std::pair<int, int64_t>> RewardParts(const TMailData& mail) {
  std::vector<std::pair<int, int64_t>> parts;
  // UpdateMail has made sure that a stored mail's rewardId, if not 0, has its row. Parts with
  // fewer than two numbers are left out.
  for (const std::vector<int>& part : GameTool::ConvertStringTo2DArray1(Tables().TbReward[mail.rewardId].Content)) {
    if (part.size() >= 2) {
      parts.emplace_back(part[0], part[1]);
    }
  }
  return parts;
}

int64_t Room(int id) {
  return MailController::kMaxAmount - UserManager::Instance().GetResOrItemAmount(id);
}

Json IdsOf(const std::vector<std::string>& ids) {
  return {{"mailIds", ids}};
}

/// A refusal may still carry a body, so only the status counts.
bool IsAccepted(const ISocketPack& pack) {
  // A missing status counts as accepted, so a refused pack has one, which the callers then log.
  return pack.s.value_or(0) == 0;
}

}  // namespace

void MailController::InitData() {
  // A mark whose answer never came would keep its mail from being claimed or deleted.
  _claiming.clear();
  _deleting.clear();
  for (const MailType type : kMailTypes) {
    // Emptied before the request, because UpdateMail skips ids that are already held. It also
    // skips mails of a kind that has no list.
    _mail[type] = {};
    GetMail(static_cast<int>(type));
  }
}

void MailController::GetMail(int type) {
  NetManager::Instance().Send(RequestId::GET_MAIL, {{"mailType", type}}, {this, &MailController::OnMailList});
}

void MailController::OnMailList(const ISocketPack& pack) {
  const Json body = pack.Data();
  const Json& mails = JsonTool::Member(body, "mails");
  if (mails.is_null()) {
    return;
  }
  std::vector<TMailData> list;
  GameTool::ForEachRecord("mails", mails, [&](const Json& mail) { list.push_back(JsonTool::Read<TMailData>(mail)); });
  UpdateMail(list);
}

void MailController::UpdateMail(const std::vector<TMailData>& mails) {
  for (const TMailData& mail : mails) {
    std::vector<TMailData>* list = _mail.Find(static_cast<MailType>(mail.mailType));
    if (!list) {
      Log::Error("skipped mail {} of kind {}, which the mailbox has no list for", mail.id, mail.mailType);
    } else if (FindMail(mail.id)) {
      // The search covers all kinds, and mails added earlier in this loop, so an id is stored
      // once.
      Log::Error("skipped mail {}, which the mailbox holds already", mail.id);
    } else if (!Tables().TBMail.GetOrDefault(mail.xmlId)) {
      // Later lookups by xmlId, as in ExpirationDate and MailCell, count on this row.
      Log::Error("skipped mail {}, whose template {} TBMail does not know", mail.id, mail.xmlId);
    } else if (mail.rewardId != 0 && !Tables().TbReward.GetOrDefault(mail.rewardId)) {
      Log::Error("skipped mail {}, whose reward {} TbReward does not know", mail.id, mail.rewardId);
    } else {
      list->push_back(mail);
    }
  }
  EventCenter::Instance().Emit(EventId::MAIL_UPDATE);
}

void MailController::UpdateSingleMail(const TMailData& mail) {
  UpdateMail({mail});
}

std::vector<TMailData>* MailController::GetMailData(int type) {
  return _mail.Find(static_cast<MailType>(type));
}

TMailData* MailController::FindMail(const std::string& id) {
  for (auto& [type, list] : _mail) {
    if (const auto mail = std::ranges::find(list, id, &TMailData::id); mail != list.end()) {
      // Points into the list, so it must not be kept once mails may be added or removed.
      return &*mail;
    }
  }
  return nullptr;
}

void MailController::GetMailReward(const std::vector<TMailData>& mails) {
  std::vector<std::string> ids;
  ids.reserve(mails.size());
  for (const TMailData& mail : mails) {
    ids.push_back(mail.id);
  }
  // Marked before sending, so that a second tap before the answer finds them taken. ClaimMail and
  // ClaimAllMail check the marks; this method does not.
  _claiming.insert(ids.begin(), ids.end());
  NetManager::Instance().Send(RequestId::GET_MAIL_REWARD, IdsOf(ids),
                              {this, [this, ids](const ISocketPack& pack) { OnMailReward(pack, ids); }});
}

void MailController::GetMailReward(const TMailData& mail) {
  GetMailReward(std::vector{mail});
}

void MailController::OnMailReward(const ISocketPack& pack, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    _claiming.erase(id);
  }
  if (!IsAccepted(pack)) {
    // The rewards stay to be claimed, and the player may try again.
    Log::Warning("the server refused to pay mails {} ({})", fmt::join(ids, ", "), *pack.s);
    return;
  }
  // ShowView throws for an incomplete reward object, so it stands apart under Guard; the marking
  // as paid comes after it.
  Guard("the mails' reward", [&] {
    const Json body = pack.Data();
    if (const Json& reward = JsonTool::Member(body, "rewardResult"); !reward.is_null()) {
      CommonRewardPopBase::ShowView(reward);
    }
  });
  for (const std::string& id : ids) {
    // Looked up again by id, because the lists may have changed since the request; a mail that is
    // gone is passed over.
    if (TMailData* mail = FindMail(id)) {
      mail->status = 1;
      mail->rewardStatus = 1;
    }
  }
  EventCenter::Instance().Emit(EventId::MAIL_UPDATE);
}

void MailController::DeleteAllMail(int type) {
  std::vector<std::string> ids;
  if (const std::vector<TMailData>* list = GetMailData(type)) {
    for (const TMailData& mail : *list) {
      if (IsDeletable(mail) && !_deleting.contains(mail.id)) {
        ids.push_back(mail.id);
      }
    }
  }
  if (ids.empty()) {
    // Also comes up when all deletable mails are already being deleted.
    UITools::ShowWarningTip(kNothingToDelete);
    return;
  }
  _deleting.insert(ids.begin(), ids.end());
  NetManager::Instance().Send(RequestId::DELETE_MAIL, IdsOf(ids),
                              {this, [this, ids](const ISocketPack& pack) { OnMailsDeleted(pack, ids); }});
}

void MailController::OnMailsDeleted(const ISocketPack& pack, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    _deleting.erase(id);
  }
  if (!IsAccepted(pack)) {
    Log::Warning("the server refused to delete mails {} ({})", fmt::join(ids, ", "), *pack.s);
    return;
  }
  for (auto& [type, list] : _mail) {
    // The kind is not passed along, so the ids are taken out of all lists.
    std::erase_if(list, [&](const TMailData& mail) { return std::ranges::find(ids, mail.id) != ids.end(); });
  }
  UITools::ShowWarningTip(kDeleted);
  EventCenter::Instance().Emit(EventId::MAIL_UPDATE);
}

void MailController::ClaimAllMail(int type) {
  std::map<int, int64_t> totals;
  std::vector<TMailData> chosen;
  std::span<const TMailData> mails;
  if (const std::vector<TMailData>* list = GetMailData(type)) {
    mails = *list;
  }
  for (const TMailData& mail : mails) {
    if (!IsRewardToClaim(mail) || _claiming.contains(mail.id)) {
      continue;
    }
    const auto parts = RewardParts(mail);
    const bool fits = std::ranges::all_of(parts, [&](const auto& part) {
      const auto [id, amount] = part;
      // Counts what the mails chosen so far will bring. With room for 100, rewards of 60, 50 and
      // 30 of one id are tested as 60, 110 and 90, so the second is skipped and the third still
      // goes along.
      return amount + totals[id] <= Room(id);
    });
    if (!fits) {
      UITools::ShowWarningTip(kMailSkipped);
      continue;
    }
    if (parts.empty()) {
      // A reward without usable parts passes all_of, which is true for an empty list, and is left
      // out here.
      continue;
    }
    for (const auto& [id, amount] : parts) {
      totals[id] += amount;
    }
    chosen.push_back(mail);
  }
  if (chosen.empty()) {
    UITools::ShowWarningTip(kNothingToClaim);
    return;
  }
  GetMailReward(chosen);
}

bool MailController::ClaimMail(const TMailData& mail) {
  if (_claiming.contains(mail.id)) {
    return false;
  }
  for (const auto& [id, amount] : RewardParts(mail)) {
    if (amount > Room(id)) {
      UITools::ShowWarningTip(kNothingToClaim);
      return false;
    }
  }
  GetMailReward(mail);
  // The request is sent; whether the reward is paid shows only in OnMailReward.
  return true;
}

bool MailController::IsShowRedPoint() const {
  return std::ranges::any_of(kMailTypes, [this](MailType type) { return HasRewardToClaim(static_cast<int>(type)); });
}

bool MailController::HasRewardToClaim(int type) const {
  const std::vector<TMailData>* list = _mail.Find(static_cast<MailType>(type));
  return list && std::ranges::any_of(*list, &MailController::IsRewardToClaim);
}

int64_t MailController::ExpirationDate(const TMailData& mail) {
  // Time is in hours: with 24, a mail lasts 86400 seconds after sendTime.
  return mail.sendTime + Tables().TBMail[mail.xmlId].Time * kSecondsPerHour;
}

}  // namespace velmarsk
