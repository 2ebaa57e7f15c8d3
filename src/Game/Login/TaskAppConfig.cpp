/*
 * Posts a form to one host and lets several such tasks race through a shared flag and the
 * TaskAppConfigOK event. The first readable success stores the configuration, sets the flag and
 * raises the event, on which each listening task, the winner included, reports its completion. A
 * failed request is ignored and leaves its task waiting for another's answer.
 */
#include "Game/Login/TaskAppConfig.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Engine/Base/Routines.h"
#include "Engine/Base/Strings.h"
#include "Game/Data/GlobalData.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {
namespace {

struct AppConfigRace : Singleton<AppConfigRace> {
  bool isWon = false;
};

/// Throws, before it changes anything, when the reply is malformed.
void TakeConfig(const Json& reply) {
  if (!reply.is_object()) {
    throw Error("the remote configuration is not a JSON object");
  }
  const auto text = [&](const std::string& name) {
    return JsonTool::Read<std::optional<std::string>>(JsonTool::Member(reply, name));
  };
  // Both texts are read before the first write below, so an error in either leaves GlobalData as
  // it was.
  const auto hotUpdateVersion = text("HUV");
  const auto updateVersions = text("UPV_" + PlatformManager::PF().GetPFConfigKey());

  GlobalData& global = GlobalData::Instance();
  global.HotUpdateVersion = hotUpdateVersion.value_or("");
  // Without this member the former list stays, whereas a missing HUV empties HotUpdateVersion. A
  // text such as "1.2|1.3" gives two entries.
  if (updateVersions) {
    const std::vector<std::string_view> versions = Split(*updateVersions, '|');
    global.UpdateVer = std::vector<std::string>(versions.begin(), versions.end());
  }
}

}  // namespace

TaskAppConfig::TaskAppConfig(std::string name, int urlIndex)
    : TaskSolo(std::move(name)),
      _url(GlobalData::Instance().UrlAppConfig.at(urlIndex)),
      _urlIndex(urlIndex),
      _params{{"platform", GlobalData::Instance().Platform}, {"version", GlobalData::ShowGameVersion()}} {}

bool TaskAppConfig::HasCompleted() {
  return AppConfigRace::Instance().isWon;
}

void TaskAppConfig::Begin() {
  TaskSolo::Begin();
  EventCenter::Instance().On(EventId::TaskAppConfigOK, {this, &TaskAppConfig::OnConfigured});
  Routines::Start(this, Ask());
}

Task<> TaskAppConfig::Ask() {
  OnRequestFinished(co_await Http::Post(_url, _params));
}

void TaskAppConfig::OnRequestFinished(const HttpResponse& response) const {
  // A slower host's answer is dropped, so the stored configuration and UrlAccIdx come from the
  // same host.
  if (HasCompleted() || !response.IsSuccess()) {
    return;
  }
  TakeConfig(JsonTool::DeserializeObject(response.body));  // First, so that a garbled answer cannot win.
  // Set before the event, so that a listener that asks HasCompleted sees the win.
  AppConfigRace::Instance().isWon = true;
  GlobalData::Instance().UrlAccIdx = _urlIndex;
  EventCenter::Instance().Emit(EventId::TaskAppConfigOK);
}

void TaskAppConfig::OnConfigured() {
  // Stops listening before it reports, so that a later event cannot complete this task again.
  EventCenter::Instance().Off(EventId::TaskAppConfigOK, {this, &TaskAppConfig::OnConfigured});
  CallListener(OnCompleted);
}

}  // namespace velmarsk
