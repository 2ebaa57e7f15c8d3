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

}  // namespace

void LoginResponse::Handler(const ISocketPack& pack) {
  ResponseBase::Handler(pack);
  if (!onLoginFail(pack) || pack.s != LOGIN_OK) {
    return;
  }
  const Json data = DataObject(pack);
  TServerDataLogin login;
  GameTool::ConvertJObjectToClass(login, data);

  // One feature's unreadable part must not keep the player from the lobby.
  const std::string text = pack.DataText();
  Guard("the store's login", [&] { UI::Store::StoreDataController::Instance().OnInit(text); });
  ActivityDataController::Instance().OnInit();
  TimerManager::SetServerTime(login.serverTime);
  LoginDeal(login);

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
  if (!IsSilent(*pack.s)) {
    EventCenter::Instance().Emit<int>(EventId::SET_LOADING_TEXT, *pack.s);
  }
  return true;
}

void LoginResponse::LoginDeal(const TServerDataLogin& data) {
  UserManager::Instance().UpdateData(data);
  const bool isRegister = !std::exchange(firstLogined, true) && data.isRegister;
  EventCenter::Instance().Emit<bool>(EventId::FIRST_LOGIN_SERVER_COMPLETE, isRegister);
  NetManager::Instance().Send(RequestId::LOGIN_OVER, nullptr, [](const ISocketPack&) {});
}

}  // namespace velmarsk
