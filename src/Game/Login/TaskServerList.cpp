/*
 * Asks a server list once for a game server and stores the answer. Begin builds the request, Ask
 * sends it, and OnRequestFinished tells success from failure by whether TakeReply throws.
 * TakeReply makes its checks before its first write, so a failure leaves the earlier address and
 * ids in place.
 */
#include "Game/Login/TaskServerList.h"

#include "Core/Json/JsonTool.h"
#include "Core/Plugins/AttributionManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Routines.h"
#include "Engine/Net/WebSocketAddress.h"
#include "Game/Data/GlobalData.h"
#include "Game/Login/LoginFlowOptions.h"
#include "Game/Login/LoginProgress.h"
#include "Game/Platforms/PlatformManager.h"

namespace velmarsk {
namespace {

// The members are optional so that a missing one reaches the check in TakeReply, which lets only
// serverId be absent.
struct ServerListReply {
  std::optional<std::string> url;
  std::optional<std::string> globalUrl;
  std::optional<std::string> country;
  std::optional<std::string> deviceId;
  std::optional<int> serverId;

  RECORD_FIELDS(ServerListReply, url, globalUrl, country, deviceId, serverId)
};

HttpRequest MakeRequest() {
  const GlobalData& global = GlobalData::Instance();
  const IPlatform& platform = PlatformManager::PF();
  const auto& choice = LoginFlowOptions::Instance().loginFlowOptionsData;
  // The developer's list counts only together with a device id. If either is empty, both the
  // address and the id come from GlobalData, so the two sources are never mixed.
  const bool isChosen = choice && !choice->list.empty() && !choice->deviceId.empty();

  HttpRequest request;
  request.url = isChosen ? choice->list : global.GetUrlServerList();
  request.form = HttpForm{
      {"device_id", isChosen ? choice->deviceId : global.DeviceIDByLocal.value_or("")},
      {"pf", global.Platform},
      {"platform", platform.PlatformSID()},
      {"appVersion", GlobalData::ShowGameVersion()},
      {"tag", "1"},
      {"gaid", platform.Gaid.value_or("")},
      {"af_deviceid", AttributionManager::Instance().AttributionDeviceId()},
      {"country", platform.GetCountry()},
  };
  return request;
}

/// Throws, before it changes anything, unless the whole reply is sound.
void TakeReply(const HttpResponse& response) {
  if (!response.IsSuccess()) {
    throw Error("{}", response.Failure());
  }
  const auto reply = JsonTool::Read<ServerListReply>(JsonTool::DeserializeObject(response.body));
  if (!reply.url || !reply.globalUrl || !reply.country || !reply.deviceId) {
    throw Error("the reply is incomplete");
  }
  if (!WebSocketAddress::Read(*reply.url)) {
    throw Error("its \"url\" is not a ws or wss address");
  }

  GlobalData& global = GlobalData::Instance();
  global.GameIp = *reply.url;
  // A globalUrl that is not a WebSocket address is no failure: it is stored as an empty text, and
  // the login goes on with url.
  global.GameIpAcc = WebSocketAddress::Read(*reply.globalUrl) ? *reply.globalUrl : "";
  global.country = *reply.country;
  global.DeviceIDByServer = reply.deviceId;
  // Without a serverId in the reply, the one set earlier stays and goes into the login request.
  if (reply.serverId) {
    LoginFlowOptions::Instance().LoginFlowServerId = *reply.serverId;
  }
}

}  // namespace

void TaskServerList::Begin() {
  TaskSolo::Begin();
  Routines::Start(this, Ask(MakeRequest()));
}

Task<> TaskServerList::Ask(HttpRequest request) {
  OnRequestFinished(co_await Http::Send(std::move(request)));
}

void TaskServerList::OnRequestFinished(const HttpResponse& response) {
  try {
    TakeReply(response);
  } catch (const Error& error) {
    Log::Warning("the server list names no server: {}", error.what());
    // The listener is called after the catch has logged the reason, and the return keeps
    // OnCompleted from following OnError.
    CallListener(OnError);
    return;
  }
  LoginProgress::Report(LoginProgress::kServerChosen);
  CallListener(OnCompleted);
}

}  // namespace velmarsk
