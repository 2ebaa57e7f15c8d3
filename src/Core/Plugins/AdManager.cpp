/*
 * Takes rewarded and interstitial ads through the same cycle: load, show, then load again once the
 * ad is hidden or fails to display. WhenStarted starts the ad service and hands it both
 * initialisers, which subscribe to the events before they ask for the first load, so that its
 * answer finds a listener. A failed load goes to Retry, which waits longer with each failure in a
 * row, and a successful load sets that count back to zero. The rewarded path also holds the
 * caller's callback from the show until the reward event.
 */
#include "Core/Plugins/AdManager.h"

#include "Core/Plugins/AttributionManager.h"
#include "Core/Plugins/TaTool.h"
#include "Core/Settings.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Services/DeviceServices.h"

namespace velmarsk {
namespace {

/// The wait after a failed load doubles up to 2^6 seconds.
constexpr int kMostDoublings = 6;
/// The rewarded ad that the attribution service hears of.
constexpr int kMilestoneAd = 3;

AdService& Ads() {
  return *DeviceServices::Instance().ads;
}

std::string RewardedUnit() {
  return Settings::Get("adUnitIDRewarded");
}

std::string InterstitialUnit() {
  return Settings::Get("adUnitIDInterstitial");
}

// Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64. The
// cap also keeps the shift within an int, however many loads have failed.
Task<> Retry(int attempt, Action load) {
  co_await Wait::Seconds(static_cast<float>(1 << std::min(attempt, kMostDoublings)));
  load();
}

void CountRewardedAd() {
  const int before = LocalStorage::GetOr(LocalStorageId::RewardAdCount, kPerUser, 0);
  // Stops at the largest int, where one more step would overflow.
  const int count = before < std::numeric_limits<int>::max() ? before + 1 : before;
  LocalStorage::SetStorage(LocalStorageId::RewardAdCount, count, kPerUser);
  // Tested for equality, so the event goes out on the step from 2 to 3 and not again at 4 or
  // later.
  if (count == kMilestoneAd) {
    AttributionManager::Instance().SendCustomEvent(AttributionEventId::RewardAdCount,
                                                   {{"RewardAdCount", std::to_string(count)}});
  }
}

}  // namespace

void AdManager::WhenStarted() {
  if (!ClaimTheRun()) {
    return;
  }
  // The service takes a single start action, so both initialisers are chained into one. Neither
  // kind of ad is loaded before the service has started.
  Action onStarted = {this, &AdManager::InitializeRewardedAds};
  onStarted += {this, &AdManager::InitializeInterstitialAds};
  Ads().Start(Settings::Get("adSdkKey"), onStarted);
}

void AdManager::InitializeRewardedAds() {
  AdEvents& events = Ads().Events(AdKind::Rewarded);
  events.loaded += {this, &AdManager::OnRewardedAdLoadedEvent};
  events.loadFailed += {this, &AdManager::OnRewardedAdLoadFailedEvent};
  events.displayed += {this, &AdManager::OnRewardedAdDisplayedEvent};
  events.failedToDisplay += {this, &AdManager::OnRewardedAdFailedToDisplayEvent};
  events.clicked += {this, &AdManager::OnRewardedAdClickedEvent};
  events.hidden += {this, &AdManager::OnRewardedAdHiddenEvent};
  events.rewardEarned += {this, &AdManager::OnRewardedAdReceivedRewardEvent};
  events.revenuePaid += {this, &AdManager::OnRewardedAdRevenuePaidEvent};
  LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
  Ads().Load(AdKind::Rewarded, RewardedUnit());
}

bool AdManager::IsAdRewardedLoaded() const {
  return Ads().IsReady(AdKind::Rewarded, RewardedUnit());
}

void AdManager::ShowRewardedAd(std::string_view typeId, Action callback) {
  // An ad-free player is granted the reward without an ad, so no analytics event is posted and the
  // ad count stays as it is.
  if (GameHooks::Instance().isAdFree()) {
    callback();
    return;
  }
  if (!IsAdRewardedLoaded()) {
    GameHooks::Instance().warnOfNoAd();
    return;
  }
  // Both are stored before Show because the reward event reads them. If the ad is closed without a
  // reward, they stay until the next show replaces them.
  _adRewardedTypeId = typeId;
  _adRewardCallback = std::move(callback);
  TaTool::PostEvent(TaEventId::ADStart);
  Ads().Show(AdKind::Rewarded, RewardedUnit(), "rewardAdd");
}

void AdManager::OnRewardedAdLoadFailedEvent(const AdInfo&) {
  StartRoutine(Retry(++_rewardedRetryAttempt, {this, &AdManager::LoadRewardedAd}));
}

void AdManager::OnRewardedAdReceivedRewardEvent(const AdInfo& ad) {
  TaTool::PostEventWithValue(TaEventId::ADEnd, {{"networkName", ad.networkName}, {"AdTypeId", _adRewardedTypeId}});
  CountRewardedAd();
  // The member is emptied before the callback runs, so a callback that shows another ad can store
  // a new one without having it wiped afterwards.
  const Action grant = std::exchange(_adRewardCallback, nullptr);  // The event may come again.
  grant();
}

void AdManager::InitializeInterstitialAds() {
  AdEvents& events = Ads().Events(AdKind::Interstitial);
  events.loaded += {this, &AdManager::OnInterstitialLoadedEvent};
  events.loadFailed += {this, &AdManager::OnInterstitialFailedEvent};
  events.failedToDisplay += {this, &AdManager::InterstitialFailedToDisplayEvent};
  events.hidden += {this, &AdManager::OnInterstitialDismissedEvent};
  events.revenuePaid += {this, &AdManager::OnInterstitialRevenuePaidEvent};
  LoadInterstitial();
}

void AdManager::LoadInterstitial() {
  Ads().Load(AdKind::Interstitial, InterstitialUnit());
}

bool AdManager::IsAdInterstitialLoaded() const {
  return Ads().IsReady(AdKind::Interstitial, InterstitialUnit());
}

void AdManager::ShowInterstitial(std::string_view typeId) {
  if (IsAdInterstitialLoaded()) {
    _adInterTypeId = typeId;
    TaTool::PostEvent(TaEventId::ScreenADS_Start);
    Ads().Show(AdKind::Interstitial, InterstitialUnit(), "");
  }
}

void AdManager::OnInterstitialFailedEvent(const AdInfo&) {
  StartRoutine(Retry(++_interstitialRetryAttempt, {this, &AdManager::LoadInterstitial}));
}

void AdManager::OnInterstitialDismissedEvent(const AdInfo& ad) {
  TaTool::PostEventWithValue(TaEventId::ScreenADS_End, {{"networkName", ad.networkName}});
  LoadInterstitial();
}

}  // namespace velmarsk
