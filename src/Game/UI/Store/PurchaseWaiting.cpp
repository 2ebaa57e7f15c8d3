#include "Game/UI/Store/PurchaseWaiting.h"

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Game/Common/UIManager.h"

namespace velmarsk::UI::Store {

void PurchaseWaiting::Send(RequestId id, Json body, ReplyAction reply) {
  NetManager& net = NetManager::Instance();
  const bool holds = net.IsOpen();
  if (holds) {
    if (!_listens) {
      EventCenter::Instance().On(EventId::NET_CLOSED, {this, &PurchaseWaiting::OnLineClosed});
      _listens = true;
    }
    ++_pending;
    UIManager::Instance().Waiting = true;
  }
  // The reply belongs to the store, not to the cell that asked: a closed page must not keep the windows held. A reply
  // that comes after the line closed no longer holds anything.
  const int line = _line;
  net.Send(id, std::move(body), {this, [this, holds, line, reply](const ISocketPack& pack) {
                                   if (holds && line == _line) {
                                     OnReply(pack, reply);
                                   } else {
                                     reply.CallGuarded("the reply to a purchase", pack);
                                   }
                                 }});
}

void PurchaseWaiting::OnReply(const ISocketPack& pack, const ReplyAction& reply) {
  --_pending;
  UIManager& windows = UIManager::Instance();
  if (_pending == 0) {
    windows.Waiting = false;
  }
  reply.CallGuarded("the reply to a purchase", pack);
  if (_pending == 0) {
    windows.EndWaiting();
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
