#pragma once

#include <string>
#include <string_view>

#include "Core/MonoSingleton.h"
#include "Engine/Base/Action.h"

namespace velmarsk {

struct AdInfo;

/// Keeps a rewarded ad and an interstitial loaded for the whole run, and shows them on request.
class AdManager : public MonoSingleton<AdManager> {
 public:
  /// `callback` runs once if the ad is watched to its end, and at once for an ad-free player. With no ad ready the
  /// player is told so. `typeId` is an AdTypeId.
  ///
  /// A callback that grants something should be owned by a model or by kForever: the window may be gone by then.
  void ShowRewardedAd(std::string_view typeId, Action callback);
  bool IsAdRewardedLoaded() const;
  void LoadRewardedAd();

  /// Does nothing unless one is ready.
  void ShowInterstitial(std::string_view typeId);
  bool IsAdInterstitialLoaded() const;
  void LoadInterstitial();

 protected:
  void WhenStarted() override;

 private:
  void InitializeRewardedAds();
  void OnRewardedAdLoadedEvent(const AdInfo&) { _rewardedRetryAttempt = 0; }
  void OnRewardedAdLoadFailedEvent(const AdInfo&);
  void OnRewardedAdDisplayedEvent(const AdInfo&) {}
  void OnRewardedAdFailedToDisplayEvent(const AdInfo&) { LoadRewardedAd(); }
  void OnRewardedAdClickedEvent(const AdInfo&) {}
  void OnRewardedAdHiddenEvent(const AdInfo&) { LoadRewardedAd(); }
  void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
  void OnRewardedAdRevenuePaidEvent(const AdInfo&) {}

  void InitializeInterstitialAds();
  void OnInterstitialLoadedEvent(const AdInfo&) { _interstitialRetryAttempt = 0; }
  void OnInterstitialFailedEvent(const AdInfo&);
  void InterstitialFailedToDisplayEvent(const AdInfo&) { LoadInterstitial(); }
  void OnInterstitialDismissedEvent(const AdInfo& ad);
  void OnInterstitialRevenuePaidEvent(const AdInfo&) {}

  Action _adRewardCallback;
  std::string _adRewardedTypeId;
  std::string _adInterTypeId;
  // Failed loads in a row.
  int _rewardedRetryAttempt = 0;
  int _interstitialRetryAttempt = 0;

  TEMPLATE_FIELDS(AdManager, MonoSingleton<AdManager>, )
};

}  // namespace velmarsk
