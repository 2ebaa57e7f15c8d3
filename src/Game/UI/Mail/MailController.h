#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/Data/ServerDataDefine.h"

namespace velmarsk {

struct ISocketPack;

/// The kinds of mail, each a list of its own and a tab of the mailbox.
enum class MailType { Common = 1, System = 2 };

/// Every kind, in the order in which the mailbox visits them.
inline constexpr std::array kMailTypes = {MailType::Common, MailType::System};

/// The mailbox as the game server keeps it. A login asks for each kind's list afresh, single mails arrive by push, and
/// each claim and deletion is a request. A mail's id is what the server and the window know it by, so a list holds
/// each id once. Raises MAIL_UPDATE after each change of the lists.
class MailController : public Singleton<MailController> {
 public:
  /// The largest amount of anything that the player can own.
  static constexpr int64_t kMaxAmount = 2147483647;

  /// Empties each kind's list and asks for it again.
  void InitData();
  /// Asks for the list of a kind, whose reply appends its mails.
  void GetMail(int type);
  /// Appends each mail to the list of its kind. A mail of a kind without a list, whose id is there already, or whose
  /// template or reward the tables lack, is logged and skipped.
  void UpdateMail(const std::vector<TMailData>& mails);
  void UpdateSingleMail(const TMailData& mail);
  /// In arrival order, until the mailbox sorts it. None before the first login.
  std::vector<TMailData>* GetMailData(int type);

  /// Claims the rewards of these mails in one request. Once the server has accepted it they count as read and claimed;
  /// a refusal leaves them as they were.
  void GetMailReward(const std::vector<TMailData>& mails);
  void GetMailReward(const TMailData& mail);
  /// Asks the server to delete the read mails of a kind that have no reward or have it claimed, and takes them out of
  /// the list once it has accepted. Mails already on their way to be deleted are not asked for again.
  void DeleteAllMail(int type);

  /// Claims every reward of a kind that the player can hold, skipping, with a tip each, the mails that would take an
  /// amount past kMaxAmount. Mails whose claim is on its way are left out.
  void ClaimAllMail(int type);
  /// Claims one mail's reward unless it would take an amount past kMaxAmount or its claim is on its way already.
  /// Returns whether it was sent.
  bool ClaimMail(const TMailData& mail);

  /// Some mail of any kind holds a reward to claim.
  bool IsShowRedPoint() const;
  /// Some mail of this kind holds a reward to claim.
  bool HasRewardToClaim(int type) const;
  static bool IsRewardToClaim(const TMailData& mail) { return mail.rewardId != 0 && mail.rewardStatus == 0; }
  /// Unix seconds at which the mail's row stops showing.
  static int64_t ExpirationDate(const TMailData& mail);

 private:
  void OnMailList(const ISocketPack& pack);
  void OnMailReward(const ISocketPack& pack, const std::vector<std::string>& ids);
  void OnMailsDeleted(const ISocketPack& pack, const std::vector<std::string>& ids);
  TMailData* FindMail(const std::string& id);

  OrderedMap<MailType, std::vector<TMailData>> _mail;
  /// The ids of the mails whose claim or deletion waits for the server's answer.
  std::set<std::string> _claiming;
  std::set<std::string> _deleting;
};

}  // namespace velmarsk
