#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"

// The four services that the game only reports to.
namespace velmarsk {

struct DeepLink {
  enum class Status { Found, NotFound, Error };

  Status status = Status::NotFound;
  /// Followed before the game was installed.
  bool isDeferred = false;
  std::optional<OrderedMap<std::string, std::string>> parameters = std::nullopt;
};

/// Finds out which campaign brought the player, and tells the campaign what the player went on to do.
class AttributionService : public Tracked {
 public:
  virtual void Start(std::string_view devKey) = 0;
  virtual void Report(std::string_view name, const OrderedMap<std::string, std::string>& parameters) = 0;
  /// The service's own id for this device; empty when it has none.
  virtual std::string DeviceId() = 0;

  // The data is the text of a JSON object.
  ActionOf<const std::string& /*data*/> onConversion;
  ActionOf<const std::string& /*error*/> onConversionFailed;
  ActionOf<const std::string& /*data*/> onAppOpen;
  ActionOf<const std::string& /*error*/> onAppOpenFailed;
  ActionOf<const DeepLink&> onDeepLink;
  ActionOf<int /*status*/> onStartAnswered;
  ActionOf<int /*status*/> onReportAnswered;
};

/// Collects events and facts about players.
class AnalyticsService : public Tracked {
 public:
  using Properties = OrderedMap<std::string, std::variant<std::string, int64_t>>;

  // What the service can report by itself.
  static constexpr int kAppStart = 1;
  static constexpr int kAppEnd = 2;
  static constexpr int kAppCrash = 16;
  static constexpr int kAppInstall = 32;

  virtual void Start(std::string_view appId, std::string_view receiverUrl) = 0;
  virtual void EnableAutomaticEvents(int mask) = 0;
  virtual void LogIn(std::string_view accountId) = 0;
  virtual void Report(std::string_view name, const Properties& properties) = 0;
  virtual void SetUserProperties(const Properties& properties) = 0;
};

/// A social network, which counts how often the game is opened.
class SocialService : public Tracked {
 public:
  virtual bool IsStarted() const = 0;
  /// `onFinished` runs whether or not it worked. `onGameShown` hears when the network's own screens cover the game.
  virtual void Start(Action onFinished, ActionOf<bool> onGameShown) = 0;
  virtual void ReportActivation() = 0;
  /// The network's standard event for an activation, which is separate from the count above.
  virtual void LogActivationEvent() = 0;
};

/// Collects the errors that nothing in the game has handled.
class CrashService : public Tracked {
 public:
  /// Checks what the service depends on, mending it where it can, and answers whether it is available.
  virtual void Prepare(ActionOf<bool> onChecked) = 0;
  virtual void TreatUncaughtAsFatal() = 0;
};

}  // namespace velmarsk
