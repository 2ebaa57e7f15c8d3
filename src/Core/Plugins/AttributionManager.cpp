/*
 * Listens to the attribution service and forwards its answers to analytics, while purchases and
 * custom events go the other way through SendCustomEvent. WhenStarted subscribes the handlers
 * before it starts the service, so an early answer finds its listener. Conversion data and
 * app-open data share a path: the raw text is posted first, then ReportCampaign parses it and, for
 * a non-organic player, posts the campaign fields and sets user properties. Deep links arrive with
 * their parameters already split up, and their handler also keeps the channel name.
 */
#include "Core/Plugins/AttributionManager.h"

#include "Core/Json/JsonTool.h"
#include "Core/Plugins/TaTool.h"
#include "Core/Settings.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/DeviceServices.h"

namespace velmarsk {
namespace {

AttributionService& Attribution() {
  return *DeviceServices::Instance().attribution;
}

// A null field becomes empty text, a string is taken without its JSON quotes, and anything else is
// written out as JSON, so the number 12 gives the text 12.
std::string FieldText(const Json& data, std::string_view name) {
  const Json& field = JsonTool::Member(data, name);
  if (field.is_null()) {
    return "";
  }
  return field.is_string() ? field.get<std::string>() : JsonTool::ToText(field);
}

/// Each ad network keeps the names of campaign and ad in other fields.
EventProperties UserPropertiesOf(const Json& data) {
  const std::string source = FieldText(data, "media_source");
  // All three keys are set from the start, so a source that matches none of the settings is still
  // reported, with campaign and ad left empty.
  EventProperties user = {{"media_source", source}, {"campaign", ""}, {"ad", ""}};
  if (source == Settings::Get("attributionSocialSource")) {
    user["campaign"] = FieldText(data, "adset");
    user["ad"] = FieldText(data, "adgroup");
  } else if (source == Settings::Get("attributionGameAdsSource")) {
    user["campaign"] = FieldText(data, "campaign");
    user["ad"] = FieldText(data, "af_ad");
  } else if (source == Settings::Get("attributionSearchAdsSource")) {
    // Only the campaign is filled for this source; the ad stays empty.
    user["campaign"] = FieldText(data, "campaign");
  }
  return user;
}

void ReportCampaign(const std::string& text) {
  const Json data = JsonTool::DeserializeObject(text);
  // The comparison is exact, and a null status reads as empty text, so either a null or a
  // different status ends here with nothing posted.
  if (FieldText(data, "af_status") != "Non-organic") {
    return;
  }
  EventProperties fields;
  // Each name gets an entry, empty where the field is null, so the event carries the same seven
  // properties whatever the network.
  for (const char* name : {"media_source", "campaign", "af_adset", "af_ad", "adset", "adgroup", "af_channel"}) {
    fields[name] = FieldText(data, name);
  }
  TaTool::PostEventWithValue(TaEventId::AttributionData, fields);
  TaTool::PostUserData(UserPropertiesOf(data));
}

/// Without the "$id" that JsonTool gives a map.
std::string PlainJsonText(const EventProperties& parameters) {
  // Starts as an object, since a default Json is null: without parameters the result is then an
  // empty object.
  Json object = Json::object();
  for (const auto& [name, value] : parameters) {
    object[name] = value;
  }
  return JsonTool::ToText(object);
}

}  // namespace

void AttributionManager::WhenStarted() {
  if (!ClaimTheRun() || Host::Instance().isEditor) {
    return;
  }
  AttributionService& service = Attribution();
  service.onConversion += {this, &AttributionManager::onConversionDataSuccess};
  service.onConversionFailed += {this, &AttributionManager::onConversionDataFail};
  service.onAppOpen += {this, &AttributionManager::onAppOpenAttribution};
  service.onAppOpenFailed += {this, &AttributionManager::onAppOpenAttributionFailure};
  service.onDeepLink += {this, &AttributionManager::OnDeepLink};
  service.onStartAnswered += {this, &AttributionManager::OnAttributionRequestResponse};
  service.onReportAnswered += {this, &AttributionManager::OnAttributionInAppResponse};
  service.Start(Settings::Get("attributionDevKey"));
}

void AttributionManager::SendCustomEvent(std::string_view eventName, const EventProperties& args) {
  // WhenStarted leaves the service unstarted in the editor, so nothing may be reported from there
  // either.
  if (IsInit() && !Host::Instance().isEditor) {
    Attribution().Report(eventName, args);
  }
}

// Currency and revenue are passed on as the text they came in, and the quantity is sent as 1 on
// each call.
void AttributionManager::PurchaseEvent(std::string currency, std::string revenue) {
  SendCustomEvent("af_purchase",
                  {{"af_currency", std::move(currency)}, {"af_revenue", std::move(revenue)}, {"af_quantity", "1"}});
}

std::string AttributionManager::AttributionDeviceId() const {
  return Attribution().DeviceId();
}

void AttributionManager::onConversionDataSuccess(const std::string& data) {
  // Posted before parsing, so that text which ReportCampaign cannot read has still been reported.
  TaTool::PostEventWithValue(TaEventId::AttributionConversion, {{"conversionData", data}});
  ReportCampaign(data);
}

void AttributionManager::onConversionDataFail(const std::string& error) {
  Log::Info("no conversion data: {}", error);
}

void AttributionManager::onAppOpenAttribution(const std::string& data) {
  TaTool::PostEventWithValue(TaEventId::AttributionOpenAttribution, {{"attributionData", data}});
  ReportCampaign(data);
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
  Log::Info("no app-open attribution: {}", error);
}

void AttributionManager::OnDeepLink(const DeepLink& link) {
  if (link.status != DeepLink::Status::Found) {
    Log::Info("deep link: {}", link.status == DeepLink::Status::NotFound ? "not found" : "error");
    return;
  }
  Log::Info("deep link: {}", link.isDeferred ? "deferred" : "direct");
  // A link can be found and still carry no parameters, so this is tested before they are read.
  if (!link.parameters) {
    return;
  }
  TaTool::PostEventWithValue(TaEventId::AttributionDeeplink, {{"deepLink", PlainJsonText(*link.parameters)}});
  if (const std::string* channel = link.parameters->Find("af_channel")) {
    // The name is kept even when it is empty, but the event needs a name with text. A link without
    // this parameter leaves the earlier name in place.
    DeepLinkChannelName = *channel;
    if (!channel->empty()) {
      TaTool::PostEventWithValue(TaEventId::AttributionCh, {{"af_channel", *channel}});
    }
  }
}

void AttributionManager::OnAttributionRequestResponse(int status) {
  Log::Info("the attribution service answered {}", status);
}

}  // namespace velmarsk
