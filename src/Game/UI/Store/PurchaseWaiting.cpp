#include "Game/UI/Store/PurchaseWaiting.h"

#include <optional>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Game/Common/UIManager.h"

namespace velmarsk::UI::Store {

void PurchaseWaiting::Send(RequestId id, Json body, ReplyAction reply) {
  NetManager& net = NetManager::Instance();
  const std::optional<int> hold = net.IsOpen() ? std::optional(Hold()) : std::nullopt;
  // The reply belongs to the store, not to the cell that asked: a closed page must not keep the windows held.
  net.Send(id, std::move(body), {this, [this, hold, reply = std::move(reply)](const ISocketPack& pack) {
                                   if (hold) {
                                     OnReply(pack, reply, *hold);
                                   } else {
                                     reply.CallGuarded("the reply to a purchase", pack);
                                   }
                                 }});
}

int PurchaseWaiting::Hold() {
  if (!_listens) {
    EventCenter::Instance().On(EventId::NET_CLOSED, {this, &PurchaseWaiting::OnLineClosed});
    _listens = true;
  }
  ++_pending;
  UIManager::Instance().Waiting = true;
  return _line;
}

bool PurchaseWaiting::Release(int hold, const std::function<void()>& reply) {
  // A reply that comes after the line closed no longer holds anything.
  const bool held = hold == _line && _pending > 0;
  if (!held) {
    reply();
    return false;
  }
  --_pending;
  UIManager& windows = UIManager::Instance();
  windows.Waiting = false;
  reply();
  if (_pending > 0) {
    windows.Waiting = true;  // Other purchases are still on their way.
    return false;
  }
  return true;
}

void PurchaseWaiting::OnReply(const ISocketPack& pack, const ReplyAction& reply, int hold) {
  if (Release(hold, [&] { reply.CallGuarded("the reply to a purchase", pack); })) {
    UIManager::Instance().EndWaiting();
  }
}

void PurchaseWaiting::OnLineClosed() {
  if (_pending == 0) {
    return;
  }
  _pending = 0;
  ++_line;
  UIManager::Instance().EndWaiting();
}

bool IsAccepted(const ISocketPack& pack) {
  if (pack.s.value_or(0) != 0) {
    return false;
  }
  const Json data = pack.Data();
  return JsonTool::Member(data, "reward").is_object();
}

}  // namespace velmarsk::UI::Store
