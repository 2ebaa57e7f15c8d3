#include "Game/Net/LoginResponse.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/ISocketPack.h"
#include "Core/Net/NetManager.h"
#include "Core/Timer/TimerManager.h"
#include "Engine/Base/Guard.h"
#include "Game/Data/GlobalData.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/UI/Activity/ActivityDataController.h"
#include "Game/UI/Hanging/HangingDataController.h"
#include "Game/UI/Pay/FirstPayController.h"
#include "Game/UI/Rank/RankTaskDataController.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

bool IsSilent(int status) {
  using Status = LoginResponse::LoginResponseStatus;
  return status == Status::INVALID_LOGIN_INFO || status == Status::TOKEN_TIME_OVERDUE ||
         status == Status::USER_ALREADY_LOGIN || status == Status::USER_NOT_BELONG_SERVER;
}

Json DataObject(const ISocketPack& pack) {
  Json data = pack.Data();
  return data.is_object() ? data : throw Error("the login's reply carries no object");
}

/// Like GameTool::ConvertJObjectToClass, but a member that does not fit its field is logged and read as though it were
/// missing, so that the rest of the login still reaches the models.
TServerDataLogin ReadLogin(const Json& data) {
  TServerDataLogin login;
  ForEachField(login, [&]<class Field>(const char* name, Field& field) {
    if constexpr (GameTool::kIsCopiedByName<Field>) {
      if (const auto member = data.find(name); member != data.end()) {
        Guard(fmt::format("the login's {}", name), [&] { field = JsonTool::Read<Field>(*member); });
      }
    }
  });
  return login;
}

}  // namespace

void LoginResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (!onLoginFail(pack) || pack.s != LOGIN_OK) {
    return;
  }
  const TServerDataLogin login = ReadLogin(DataObject(pack));

  // One feature's unreadable part must not keep the player from the lobby, nor the other features from their data.
  const std::string text = pack.DataText();
  Guard("the store's login", [&] { UI::Store::StoreDataController::Instance().OnInit(text); });
  Guard("the activities' login", [] { ActivityDataController::Instance().OnInit(); });
  Guard("the first purchase's login", [] { FirstPayController::Instance().RequestFirstPayData(); });
  Guard("the patrol's login", [&] { UI::Hanging::HangingDataController::Instance().OnInit(text); });
  if (login.serverTime > 0) {
    TimerManager::SetServerTime(login.serverTime);
  }
  LoginDeal(login);
  // After the login's own requests, so that its rank request follows them.
  Guard("the rank tasks' login", [&] { RankTaskDataController::Instance().OnInit(text); });

  GlobalData& global = GlobalData::Instance();
  global.JumpServer = false;
  global.changeServerId.reset();
  global.changeServerIp.reset();
}

bool LoginResponse::onLoginFail(const ISocketPack& pack) {
  // The status first: a refusal need carry no readable data.
  if (!pack.s) {
    throw Error("the login's reply has no status");
  }
  if (*pack.s == LOGIN_OK) {
    const Json data = DataObject(pack);
    NetManager::Instance().checkHistoryPacksAfterLogin(JsonTool::Read<std::string>(JsonTool::Member(data, "gameUid")));
    return !data.contains("data");
  }
  NetManager& net = NetManager::Instance();
  net.SetAutoReconnectOnClose(false);
  net.Dispose();
  EventCenter& events = EventCenter::Instance();
  if (!IsSilent(*pack.s)) {
    events.Emit<int>(EventId::SET_LOADING_TEXT, *pack.s);
  }
  events.Emit<int>(EventId::LOGIN_REFUSED, *pack.s);
  return true;
}

void LoginResponse::LoginDeal(const TServerDataLogin& data) {
  Guard("the player's login", [&] { UserManager::Instance().UpdateData(data); });
  const bool isRegister = !std::exchange(firstLogined, true) && data.isRegister;
  EventCenter::Instance().Emit<bool>(EventId::FIRST_LOGIN_SERVER_COMPLETE, isRegister);
  NetManager::Instance().Send(RequestId::LOGIN_OVER, nullptr, [](const ISocketPack&) {});
}

}  // namespace velmarsk
