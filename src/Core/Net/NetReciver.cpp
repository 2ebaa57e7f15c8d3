#include "Core/Net/NetReciver.h"

#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Net/RequestId.h"
#include "Core/Net/SocketCore.h"
#include "Engine/Base/Log.h"

namespace velmarsk {
namespace {

constexpr std::string_view kMask = "***";

/// The device id is an account's only credential, so it stays out of the log, however deep it lies.
void MaskDeviceIds(Json& json) {
  if (!json.is_structured()) {
    return;
  }
  for (const auto& [name, value] : json.items()) {
    if (name == "deviceId" || name == "uuid") {
      value = kMask;
    } else {
      MaskDeviceIds(value);
    }
  }
}

std::string LogText(ISocketPack pack) {
  try {
    pack.d = pack.Data();
    MaskDeviceIds(pack.d);
  } catch (const Error&) {
    pack.d = kMask;  // There is no telling what unreadable data holds.
  }
  return JsonTool::SerializeObject(pack);
}

}  // namespace

void NetReciver::Init(std::unique_ptr<ReciverBase> reciver) {
  _reciver = std::move(reciver);
  _reciver->Regist();
}

void NetReciver::OnMessage(const ISocketPack& pack) const {
  if (ResponseBase* response = _reciver->Get(static_cast<ResponseId>(pack.c))) {
    response->Handler(pack);
  }
  if (SocketCore::LOG_ENABLED() && pack.c != static_cast<int>(RequestId::NO_QUEUE_HEART)) {
    Log::Info("received {}", LogText(pack));
  }
}

}  // namespace velmarsk
