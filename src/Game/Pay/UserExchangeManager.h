#pragma once

#include <map>

#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/Pay/UserExchange.h"

namespace velmarsk {

/// Sells the offers that cost real money and are settled on the device, and counts the player's purchases.
class UserExchangeManager : public Singleton<UserExchangeManager> {
 public:
  // The offers that can be bought only once.
  static constexpr int kStarterPack = 109001;
  static constexpr int kAdFreePack = 109002;
  static constexpr int kCarOffer = 110001;
  /// Its count of watched ads is how many of the car offer's rewards have been taken.
  static constexpr int kOfferedCar = 5;

  /// Replaces whatever was held with the current user's counts.
  void Load();
  void Save() const;

  /// Null when the table has no such row. Good until the next Load.
  UserExchange* TryGetExchangeInfo(int exchangeId);
  bool CanBuyExchange(int exchangeId);

  /// `successCallback` is for redrawing only. The goods have been granted and shown by the time it runs, and a purchase
  /// that ends after a restart is granted without it.
  void BuyExchange(int exchangeId, Action successCallback = nullptr);
  /// Grants and counts a purchase that has been paid for. Throws, changing nothing, when the tables lack what it needs.
  void Deliver(int exchangeId);

 private:
  void OnBuyExchange(const UserExchange& exchange);

  std::map<int, UserExchange> _exchanges;
  /// As loaded, for every offer that is to be stored: also one without a row, which other content may have.
  OrderedMap<int, int> _buyTimes;
};

}  // namespace velmarsk
