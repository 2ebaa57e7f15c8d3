#pragma once

#include "Game/UI/Store/ChestGift.h"
#include "Game/UI/Store/StoreChestLevelBase.h"

namespace velmarsk::UI::Store {

/// The rules of the top chest: which cost each pull shows, the pulls themselves and the guarantee lines.
class StoreChestLevel : public LogicOf<StoreChestLevelBase> {
 public:
  void OnBase() override;
  void OnStart() override;
  void OnDestroyed() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void UpdateKey(int keyNum);
  void Init();
  void SetBtnInfo();
  void SinglePull();
  void TenPull();
  void Request(int num);
  void OnOpen(const ChestInfo& info);
  /// Warns and returns true when the player has fewer than `diamondCount` diamonds and fewer than `needKey` keys.
  bool CheckDiamondAndWarn(int diamondCount, int needKey);
  void ShowDesc(int id);

 private:
  void OnReply(const ChestGiftResult* result);
  void ShowLeft(int guaranteeCount, int guaranteeBigCount);
  void OpenResultPanel(const ChestGiftResult& result, ChestType type);
};

}  // namespace velmarsk::UI::Store
