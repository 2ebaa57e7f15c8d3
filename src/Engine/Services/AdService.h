#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Action.h"

namespace velmarsk {

enum class AdKind { Rewarded, Interstitial };

struct AdInfo {
  std::string unitId;
  /// Who supplied the ad.
  std::string networkName;
};

/// What can happen to an ad of one kind. A shown ad ends in `hidden` or `failedToDisplay`, and is then used up.
struct AdEvents {
  using Event = ActionOf<const AdInfo&>;

  Event loaded;
  Event loadFailed;
  Event displayed;
  Event failedToDisplay;
  Event clicked;
  Event revenuePaid;
  /// Rewarded ads only. Some networks send it more than once.
  Event rewardEarned;
  Event hidden;
};

/// Loads and shows full-screen ads, and holds at most one of each kind ready.
class AdService : public Tracked {
 public:
  /// `onStarted` never runs when the service cannot start.
  virtual void Start(std::string_view sdkKey, Action onStarted) = 0;
  virtual void Load(AdKind kind, std::string_view unitId) = 0;
  virtual bool IsReady(AdKind kind, std::string_view unitId) const = 0;
  virtual void Show(AdKind kind, std::string_view unitId, std::string_view placement) = 0;

  AdEvents& Events(AdKind kind) { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }

 private:
  AdEvents _rewarded;
  AdEvents _interstitial;
};

}  // namespace velmarsk
