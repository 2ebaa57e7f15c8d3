#pragma once

#include <memory>

#include "Game/UI/Store/ItemGoldShopBase.h"

namespace cfg {
struct ShopGold;
}

namespace velmarsk {

struct UserMainLevelIdle;

/// Sells gold worth some hours of patrol in the chapter reached: first free a few times a day, then for an ad a few
/// times, then for diamonds. Settled on the device; the day's counts are the player's.
class ItemGoldShop : public LogicOf<ItemGoldShopBase> {
 public:
  enum class State { Free = 0, AD = 1, Buy = 2 };

  void OnBase() override;

  void Init(const cfg::ShopGold& row);
  void OnClick();

  State CurrentState() const { return _state; }
  /// The gold that a claim gives now.
  int64_t Amount() const;

 private:
  void RefreshGoldNum() const;
  void RefreshState();
  void RefreshPrice() const;
  void Grant();
  int Price() const;

  const cfg::ShopGold* _row = nullptr;
  std::shared_ptr<UserMainLevelIdle> _record;
  State _state = State::Free;
};

}  // namespace velmarsk
