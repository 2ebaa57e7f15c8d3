#pragma once

#include <cstdint>

#include "Game/UI/Store/ChestBase.h"
#include "Game/UI/Store/ChestGift.h"

namespace velmarsk::UI::Store {

/// The rules of a chest cell: opening by key, by diamonds (the normal chest only) or for free after an ad, and the
/// guarantee line after each opening.
class Chest : public LogicOf<ChestBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  ChestType Type() const { return _view->CanBuy ? ChestType::Normal : ChestType::Advance; }
  /// Free now, or from the server time `freeAt` on.
  void SetFreeAt(int64_t freeAt);

  void ClickAD();
  void ClickOpen();
  void OnUpdate1000ms();
  void OnOpen(const ChestInfo& info);

  void SendRequestByItem(bool gold);
  void SendRequestByDiamond(bool gold);
  void SendRequestByAD(bool gold);

 private:
  /// Follows the chest's key count, from the start of the cell to its end.
  void BindKeyCount();
  void Send(const ChestGiftRequest& request);
  void OnReply(const ChestGiftRequest& request, const ChestGiftResult* result);
  void ShowLeft(int guaranteeCount);
  void OpenResultPanel(const ChestGiftResult& result, ChestType type, bool isPrice);

  /// Server seconds.
  int64_t _freeAt = 0;
};

}  // namespace velmarsk::UI::Store
