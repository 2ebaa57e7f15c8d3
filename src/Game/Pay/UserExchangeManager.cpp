/*
 * Holds the player's offers and carries out their purchase and delivery. Offers are built on first
 * use from the table and the counts that Load has read, so Load comes first. BuyExchange passes a
 * purchase to PayClientManager, which calls Deliver once it is paid; where payment may be skipped,
 * Deliver runs at once. Deliver grants the goods, counts the purchase and saves before it tells
 * the rest of the game.
 */
#include "Game/Pay/UserExchangeManager.h"

#include "Core/Event/EventCenter.h"
#include "Engine/Base/Math.h"
#include "Game/Const/ItemId.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Pay/IdGenerator.h"
#include "Game/Pay/PayClientManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/User/RewardTool.h"
#include "Game/User/StoredRecords.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

bool IsOneTime(int exchangeId) {
  return exchangeId == UserExchangeManager::kStarterPack || exchangeId == UserExchangeManager::kAdFreePack ||
         exchangeId == UserExchangeManager::kCarOffer;
}

void GrantGems(const UserExchange& pack) {
  TReward reward;
  // The product is formed in 64 bits, since two large table values could overflow an int, and is
  // then cut to the int range.
  reward.resource[ResourceType::Diamond] = static_cast<int>(
      std::clamp<int64_t>(int64_t{pack.Gem} * pack.NextGemMultiple(), 0, std::numeric_limits<int>::max()));
  RewardTool::Reward(reward, kShowReward);
}

/// All that the player has not yet taken by watching ads.
void GrantRestOfCarOffer(const UserExchange& offer) {
  const std::vector<int> rewardIds = GameTool::ConvertStringTo1DArray1(offer.Para1);
  const int total = static_cast<int>(rewardIds.size());
  const std::shared_ptr<UserCar> car = UserCarManager::Instance().FindCar(UserExchangeManager::kOfferedCar);
  // Of 5 rewards with 2 already taken, those at index 2 to 4 are granted. The clamp keeps the
  // start inside the list, and without the car the whole list is due.
  const int taken = car ? std::clamp(car->CurAdCount, 0, total) : 0;
  RewardTool::Reward(std::vector(rewardIds.begin() + taken, rewardIds.end()), kShowReward);
  if (car) {
    // Marks every ad reward as taken, so that none can be had again.
    car->CurAdCount = total;
    UserCar::Save();
  }
}

// The order of the tests matters: a one-time pack with gems in its row still gives its RewardId,
// not the gems.
void Grant(const UserExchange& exchange) {
  if (exchange.Id == UserExchangeManager::kCarOffer) {
    GrantRestOfCarOffer(exchange);
  } else if (exchange.Gem > 0 && !IsOneTime(exchange.Id)) {
    GrantGems(exchange);
  } else if (exchange.RewardId != 0) {
    RewardTool::Reward(exchange.RewardId, kShowReward);
  }
}

}  // namespace

void UserExchangeManager::Load() {
  _exchanges.clear();
  _buyTimes.clear();
  using Stored = UserExchangeStorage;
  for (const auto& [id, stored] : StoredRecords::Load<Stored>(LocalStorageId::USER_EXCHANGE, &Stored::Id)) {
    // Kept even without a table row, so that Save writes the count back instead of losing it.
    _buyTimes[id] = stored->BuyTimes;
    if (!Tables().TbExchange.GetOrDefault(id)) {
      Log::Warning("the stored offer {} has no row in TbExchange", id);
    }
  }
}

void UserExchangeManager::Save() const {
  std::vector<UserExchangeStorage> stored;
  for (const auto& [id, loadedTimes] : _buyTimes) {
    const auto held = _exchanges.find(id);
    // An offer in use has the newer count; the loaded one serves for the rest.
    stored.push_back({id, held == _exchanges.end() ? loadedTimes : held->second.BuyTimes});
  }
  LocalStorage::SetStorage(LocalStorageId::USER_EXCHANGE, stored, kPerUser);
}

UserExchange* UserExchangeManager::TryGetExchangeInfo(int exchangeId) {
  if (!_exchanges.contains(exchangeId) && Tables().TbExchange.GetOrDefault(exchangeId)) {
    // The index operator also enters a new offer into _buyTimes with 0. Save walks that map, so
    // without the entry the offer's purchases would not be stored.
    _exchanges.emplace(exchangeId, *UserExchange::Create({exchangeId, _buyTimes[exchangeId]}));
  }
  const auto held = _exchanges.find(exchangeId);
  return held == _exchanges.end() ? nullptr : &held->second;
}

bool UserExchangeManager::CanBuyExchange(int exchangeId) {
  const UserExchange* exchange = TryGetExchangeInfo(exchangeId);
  return exchange && !(IsOneTime(exchangeId) && exchange->BuyTimes > 0);
}

// A refused purchase ends silently, and the callback is not run.
void UserExchangeManager::BuyExchange(int exchangeId, Action successCallback) {
  if (!CanBuyExchange(exchangeId)) {
    return;
  }
  if (IAPManager::MaySkipPayment()) {
    Deliver(exchangeId);
    successCallback();
    return;
  }
  PayClientManager::Instance().DoPurchase(*TryGetExchangeInfo(exchangeId), IdGenerator::GenerateUniqueId(),
                                          std::move(successCallback));
}

void UserExchangeManager::Deliver(int exchangeId) {
  UserExchange* exchange = TryGetExchangeInfo(exchangeId);
  if (!exchange) {
    // Throwing keeps PayClientManager from marking the order as granted and consuming a payment
    // that delivered nothing.
    throw Error("there is no offer {} to deliver", exchangeId);
  }
  Grant(*exchange);
  // Counted only after Grant, because NextGemMultiple needs the purchases before this one. With a
  // bonus for the first purchase only, counting first would turn 0 into 1 and lose it.
  exchange->BuyTimes = SaturatingAdd(exchange->BuyTimes, 1);
  Save();
  // The goods are granted now. If a screen's fault got out of here, they would be granted again.
  Guard("purchase", [&] { OnBuyExchange(*exchange); });
}

void UserExchangeManager::OnBuyExchange(const UserExchange& exchange) {
  if (exchange.Id == kAdFreePack) {
    UserManager::Instance().SetIsAdFree(true);
  } else if (exchange.Id == kCarOffer) {
    EventCenter::Instance().Emit(EventId::UNLOCAK_CAR);
  }
}

}  // namespace velmarsk
