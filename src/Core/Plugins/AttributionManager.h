#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/GameHooks.h"
#include "Core/MonoSingleton.h"
#include "Core/Plugins/AttributionEventId.h"

namespace velmarsk {

struct DeepLink;

/// Starts the attribution service, once a run, and passes what it learns of the player's origin on to analytics.
class AttributionManager : public MonoSingleton<AttributionManager> {
 public:
  /// Does nothing in the editor, or before the service has started.
  void SendCustomEvent(std::string_view eventName, const EventProperties& args = {});
  void PurchaseEvent(std::string currency, std::string revenue);

  std::string AttributionDeviceId() const;

  /// Of the last deep link that named one.
  std::optional<std::string> DeepLinkChannelName;

 protected:
  void WhenStarted() override;

 private:
  void onConversionDataSuccess(const std::string& data);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& data);
  void onAppOpenAttributionFailure(const std::string& error);
  void OnDeepLink(const DeepLink& link);
  void OnAttributionRequestResponse(int status);
  void OnAttributionInAppResponse(int /*status*/) {}

  TEMPLATE_FIELDS(AttributionManager, MonoSingleton<AttributionManager>, )
};

}  // namespace velmarsk
