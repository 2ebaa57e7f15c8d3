#pragma once

#include <optional>
#include <string>

#include "Core/Json/Json.h"

namespace velmarsk {

/// What is stored of an offer.
struct UserExchangeStorage {
  int Id = 0;
  int BuyTimes = 0;

  RECORD_FIELDS(UserExchangeStorage, Id, BuyTimes)
};

/// An offer of TbExchange, and how often the player has bought it.
struct UserExchange {
  // None when the table has no such row.
  static std::optional<UserExchange> Create(int id);
  static std::optional<UserExchange> Create(const UserExchangeStorage& stored);

  /// Of a gem pack: how many times `Gem` its next purchase gives. The first few may earn more than 1.
  int NextGemMultiple() const;

  int Id = 0;
  /// The key of a store product.
  int ProductId = 0;
  int Gem = 0;
  int RewardId = 0;
  std::string Name;
  std::string Para1;
  std::string IconBig;
  std::string IconSmall;
  int BuyTimes = 0;
};

}  // namespace velmarsk
