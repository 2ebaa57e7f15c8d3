#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Base/Registry.h"
#include "Game/Pay/PayManager.h"

namespace velmarsk {

struct ISocketPack;
struct TExchangeStage;

/// Where the first-purchase gift stands, as its window shows it.
struct FirstPayState {
  enum class Step {
    /// The pack is on offer.
    NotBought,
    /// The next day's rewards can be claimed now.
    Claimable,
    /// The next day opens at unlockTime.
    Locked,
    /// All three days are claimed.
    Finished,
  };

  Step step = Step::NotBought;
  /// The days, from the first, whose rewards show as received.
  int receivedDays = 0;
  /// Server seconds.
  int64_t unlockTime = 0;
};

/// The first-purchase gift: a pack bought once that pays out on three days, the first at once and each of the others a
/// day later. The pack's purchase record comes from the server after each login; the purchase time and the claimed
/// days are the server's exchange stage of the pack, which UserManager keeps, and each claim is a server request.
class FirstPayController : public Singleton<FirstPayController> {
 public:
  static constexpr int kExchangeId = 107001;
  static constexpr int kExchangeType = 107;
  static constexpr int kDays = 3;
  /// The TbReward rows of the days, one after the other.
  static constexpr int kFirstDayReward = 1018001;

  /// Asks for the pack's purchase record, which a reply without the pack leaves as it was.
  void RequestFirstPayData();
  /// Starts the purchase of the pack; nothing before its record has come.
  void PayFirstGift() const;
  /// Claims the first day not yet claimed, when the pack is bought. The reply shows the rewards and brings the new
  /// stage, whose EXCHANGE_STAGE_UPDATE refreshes the window and the lobby. Whether the day is open is the server's
  /// to judge: the window offers the claim only then.
  void GetFirstGift();
  /// The battle tab's dot of the gift stays off.
  static bool IsShowRedPoint() { return false; }

  /// The purchase stage, if the player bought the pack.
  static const TExchangeStage* Stage();
  /// Whether a day, from 0, is claimed. A flag that the stage lacks reads as not claimed.
  static bool IsClaimed(const TExchangeStage& stage, int day);
  /// What the window shows at this moment.
  static FirstPayState GetState();

  /// None until the server has sent it.
  std::optional<PayGiftPack> firstPayGiftPack;

 private:
  void OnFirstPayData(const ISocketPack& pack);
  void OnFirstGiftReply(const ISocketPack& pack);
};

}  // namespace velmarsk
