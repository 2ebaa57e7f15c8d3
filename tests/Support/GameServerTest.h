#pragma once

#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Net/RequestId.h"
#include "Core/Net/ResponseId.h"
#include "Support/LoopbackSocketServer.h"
#include "Support/NetworkTest.h"
#include "Support/PlayerTest.h"

namespace velmarsk {

/// A player whose game is connected to a game server on loopback, with the game's handlers of the server's packets.
/// Each way of talking to the game returns once the game has taken what was sent.
class GameServerTest : public NetworkTestOf<PlayerTest> {
 protected:
  /// Starts the player and connects. Add tables and content before.
  void Connect();
  /// Connects again, unless the game is connected.
  void Open();

  /// A successful login whose data is this object.
  void LogIn(const Json& data);
  /// The least login whose store part reads whole: the account, no items, no energy bought, an empty daily shop and no
  /// records, with `changes` merged in (a null there removes the member).
  static Json StoreLogin(const Json& changes = Json::object());
  /// Any packet of the server, the game's callbacks included.
  void Send(const Json& packet);
  /// Answers the latest request of this id with its status 0 and the data, null for none.
  void Answer(RequestId id, const Json& data) { Reply(id, 0, data); }
  /// The same with another status: a refusal, say.
  void Reply(RequestId id, int status, const Json& data) { ReplyTo(id, status, data, /*latest=*/true); }
  /// The same for the oldest request of this id.
  void ReplyToOldest(RequestId id, int status, const Json& data) { ReplyTo(id, status, data, /*latest=*/false); }
  /// The same for the latest request of this id with this body.
  void Answer(RequestId id, const Json& body, const Json& data);
  void Push(ResponseId id, const Json& data);

  /// The requests that the server has got since the last call, each as its id and body: "700 {"type":101}".
  std::vector<std::string> TakeRequests();

  LoopbackSocketServer game;

 private:
  void ReplyTo(RequestId id, int status, const Json& data, bool latest);

  int _marksSent = 0;
  int _marksTaken = 0;
  int _markersSent = 0;
  size_t _requestsTaken = 0;
};

}  // namespace velmarsk
