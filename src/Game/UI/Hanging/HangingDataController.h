#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Json/Json.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/Routines.h"

namespace velmarsk {

struct ISocketPack;

namespace UI::Hanging {

/// The patrol as the server keeps it.
struct HangingInfo {
  /// Server seconds when the patrol started, which is the last claim.
  int64_t lastReceiveTime = 0;
  /// Quick patrols bought with energy in this period.
  int quickTimes = 0;
  // The server's own accrual marks, kept as they come.
  int64_t goldTime = 0;
  int64_t expTime = 0;
  int64_t dnaTime = 0;
  int64_t paperTime = 0;
  int64_t equTime = 0;

  RECORD_FIELDS(HangingInfo, lastReceiveTime, quickTimes, goldTime, expTime, dnaTime, paperTime, equTime)
};

/// One earning rate of the patrol.
struct RewardItemData {
  int id = 0;
  /// An hour's worth.
  float count = 0;
};

/// The idle patrol: what the login reports of it, the claim and the two kinds of quick patrol. Each reply is applied
/// here, whether its window is still open or not; the windows listen for the changes. Without a login there is no
/// patrol: it has run for no time, and there is nothing to claim or buy.
class HangingDataController : public Singleton<HangingDataController> {
 public:
  /// The kind of free gift that a quick patrol after an ad is.
  static constexpr int kQuickPatrolGift = 6;
  /// The least patrol that can be claimed, in seconds.
  static constexpr int64_t kLeastPatrol = 600;

  /// Takes a login's data text. Throws, keeping the old state, when the patrol's parts do not read.
  void OnInit(std::string_view loginData);

  /// Whether a login of the player's account has reported the patrol.
  bool HasData() const;
  /// Since the patrol started, never less than 0; 0 without a login.
  int64_t PatrolSeconds() const;
  /// Server seconds of the last claim on this device, none before the first. A time that has not yet come, from a
  /// damaged save or a clock set back, would hold the claim back for good, so it is taken as now, and kept so.
  static std::optional<int64_t> LastClaim();

  /// Sends the claim when the patrol has run long enough. False when nothing was sent.
  bool Receive();
  /// A quick patrol for `Cost` energy. False, sending nothing, when there is too little energy or none is left.
  bool BuyQuickPatrol();
  /// A rewarded ad first, then the quick patrol it pays for. False when none is left.
  bool WatchQuickPatrolAd();
  /// The quick patrol that a watched ad has paid for.
  void RequestAdQuickPatrol();

  /// Shows a reply's reward, the experience among it, and takes the level and experience it reports. A body without
  /// "levelExp" shows nothing.
  static void ShowReward(const Json& body);

  std::optional<HangingInfo> Data;
  /// Quick patrols left for an ad.
  int ADTimes = 0;
  /// Quick patrols left for energy.
  int BuyTimes = 0;
  /// The energy that one costs.
  int Cost = 0;

  /// After a claim's reply has been taken.
  Action OnReceived;
  /// After a quick patrol's reply has been taken.
  Action OnQuickPatrolled;

 private:
  void GetCallBack(const ISocketPack& pack);
  void CallBackPower(const ISocketPack& pack);
  void CallBackAD(const ISocketPack& pack);
  void RearmRedDot(float seconds);

  // A request of each kind at a time.
  bool _isReceiving = false;
  bool _isBuying = false;
  bool _isWatching = false;
  /// Whether the login that came while that request waited has counted it already.
  bool _isBuyCounted = false;
  bool _isAdCounted = false;
  /// The wait that lights the red dot again. A later claim starts it over.
  Lifetime _rearm;
  /// The account that `Data` belongs to.
  std::string _uid;
};

}  // namespace UI::Hanging
}  // namespace velmarsk
