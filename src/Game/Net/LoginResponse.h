#pragma once

#include "Core/Net/ResponseBase.h"

namespace velmarsk {

struct TServerDataLogin;

/// Takes the server's answer to the login. A refusal closes the session for good. A success resends or drops the
/// requests that waited, fills the player's data and the features' models from the reply, sets the server's clock,
/// raises FIRST_LOGIN_SERVER_COMPLETE and tells the server that the login is over. A part of the reply that does not
/// read is logged and leaves its model as it was; the rest of the login goes on.
class LoginResponse : public ResponseBase {
 public:
  /// What the reply's status says. Any status but LOGIN_OK closes the session; all but four of them, unknown ones
  /// included, also raise SET_LOADING_TEXT with their number.
  enum LoginResponseStatus {
    LOGIN_OK = 0,
    SERVER_MAINTAIN = 100,
    INVALID_LOGIN_INFO = 101,  // silent
    USER_BANNED = 103,
    DEVICE_BANNED = 104,
    USER_NOT_LOGIN = 108,
    LOGIN_FAIL = 109,
    LOGIN_KICK = 110,
    SHUTDOWN_KICK = 111,
    IDLE_KICK = 112,
    GM_KICK = 113,
    UNKNOW_KICK = 114,
    TOKEN_TIME_OVERDUE = 116,  // silent
    USER_ALREADY_LOGIN = 121,  // silent
    CLIENT_VERSION_ERROR = 126,
    SIMULATOR_LOGIN_AUTO_FAIL = 127,
    USER_NOT_BELONG_SERVER = 128,  // silent
    IDC_IP_NOT_LOGIN = 129,
    VERSION_TOO_OLD = 131,
  };

  void Handler(const ISocketPack& pack) override;

 private:
  /// Deals with the status, and tells whether the login goes on.
  static bool onLoginFail(const ISocketPack& pack);
  void LoginDeal(const TServerDataLogin& data);

  /// A register flag counts only at the first login of the run, so a reconnection cannot start the intro again.
  bool firstLogined = false;
};

}  // namespace velmarsk
