#pragma once

#include "Game/UI/BattleResult/BattleReviveBase.h"

namespace velmarsk {

struct AdInfo;
struct ISocketPack;

/// Asks the server to bring the role back, for a coin or after an ad, and takes its new count of revives. Closing the
/// window gives the battle up as lost. The countdown ends nothing.
///
/// One way back is taken at a time: while the ad is on screen or a request is out, both buttons do nothing, so a
/// watched ad is never spent for nothing. A reply that comes after the window has closed is ignored.
class BattleRevive : public LogicOf<BattleReviveBase> {
 public:
  static constexpr float kSeconds = 10;

  void OnBase() override;
  void OnEnabled() override;
  void OnStart() override;
  void Close() override;

  void OnUpdate1000ms();
  void DeadLine() {}
  void Buy();
  void WatchAD();

  bool IsWaiting() const { return _waiting; }

 private:
  void SendByAd();
  /// The ad has left the screen, watched or not.
  void OnAdGone(const AdInfo& ad);
  void OnBuyReply(const ISocketPack& pack);
  void OnAdReply(const ISocketPack& pack);
  /// Throws for a reply that does not read.
  void Revive(const ISocketPack& pack);

  bool _waiting = false;
  bool _adOnScreen = false;
};

}  // namespace velmarsk
