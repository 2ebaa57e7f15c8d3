#pragma once

#include <string>

#include "Data/RowFields.h"

namespace cfg {

/// A pack bought with real money. 110001 is the car offer; 109002 removes the ads.
struct Exchange {
  int Id = 0;
  int TypeBuy = 0;  // Unused.
  int Para0 = 0;    // Unused.
  int Type = 0;     // Unused.
  /// The product's number: 6, 12, 18, 30, 68, 98, 128, 198, 328 or 648.
  std::string ProductId;
  std::string ForeignPriceId;  // Unused.
  int PfPayid = 0;             // Unused.
  int AllianceGift = 0;        // Unused.
  std::string ServiceId;       // Unused.
  int Off = 0;                 // Unused.
  int Price = 0;               // Unused.
  /// What a gem pack gives; constant 301 multiplies the first purchases.
  int Gem = 0;
  int Vip = 0;       // Unused.
  int PayPoint = 0;  // Unused.
  /// A TbReward id.
  int Reward = 0;
  std::string Condition;  // Unused.
  int TimeType = 0;       // Unused.
  /// The car offer: TbReward id|..., one for each ad watched.
  std::string Para1;
  std::string Para2;  // Unused.
  std::string Para3;  // Unused.
  std::string Para4;  // Unused.
  int Order = 0;      // Unused.
  int PageOrder = 0;  // Unused.
  int Previous = 0;   // Unused.
  int BuyTimes = 0;   // Unused.
  std::string Name;
  std::string Desc;  // Unused.
  int IsOpen = 0;    // Unused.
  /// Never shown.
  std::string IconBig;
  /// Under Image/Store/.
  std::string IconSmall;
  std::string AdIconMainUi;     // Unused.
  int EjectOrder = 0;           // Unused.
  std::string ShutExchange;     // Unused.
  std::string BiRemarksName;    // Unused.
  std::string BiGroupEntrance;  // Unused.
  std::string BiGroupReward;    // Unused.
};
ROW_FIELDS(Exchange, Id, TypeBuy, Para0, Type, ProductId, ForeignPriceId, PfPayid, AllianceGift, ServiceId, Off, Price,
           Gem, Vip, PayPoint, Reward, Condition, TimeType, Para1, Para2, Para3, Para4, Order, PageOrder, Previous,
           BuyTimes, Name, Desc, IsOpen, IconBig, IconSmall, AdIconMainUi, EjectOrder, ShutExchange, BiRemarksName,
           BiGroupEntrance, BiGroupReward)

/// A good that the server may put into the daily shop.
struct ShopDaily {
  int Id = 0;
  /// A TbReward id, whose first entry is shown.
  int Reward = 0;
  /// Under Image/Store/.
  std::string RewardBg;
  /// currency|price
  std::string ItemCost;
  int ItemPrice = 0;  // Unused.
  /// Tenths of the full price still paid, so 8 is 20% off; 0: no mark.
  int ItemOff = 0;
  /// Under Image/Store/.
  std::string ItemOffBg;
  std::string Condition;  // Unused.
};
ROW_FIELDS(ShopDaily, Id, Reward, RewardBg, ItemCost, ItemPrice, ItemOff, ItemOffBg, Condition)

/// An offer of the gold shop. Rows fill the page's cells in order.
struct ShopGold {
  int Id = 0;
  int Rewardid = 0;  // Unused.
  /// Hours of patrol gold that a claim gives.
  int IdleTime = 0;
  std::string Name;  // Unused.
  /// Under Image/Store/.
  std::string Icon;
  std::string RewardBg;  // Unused.
  int FreeTimes = 0;
  /// Claims for an ad, after the free ones.
  int AdTimes = 0;
  /// 2|gems, once those are used up too.
  std::string Cost;
};
ROW_FIELDS(ShopGold, Id, Rewardid, IdleTime, Name, Icon, RewardBg, FreeTimes, AdTimes, Cost)

/// A chest of the store: 1 normal, 2 advanced, 3 top.
struct ShopChest {
  int Id = 0;
  std::string Name;  // Unused.
  /// Seconds between opens for an ad.
  std::string Free;
  /// keyItemId|amount
  std::string Cost;
  /// keyItemId|amount
  std::string CostTen;
  /// 2|gems, for a player without keys.
  std::string Price;
  /// 2|gems
  std::string PriceTen;
  std::string Reward;  // Unused.
  /// Opens until the guarantee.
  int Last = 0;
  std::string LastReward;  // Unused.
  /// Opens until the top chest's big guarantee.
  int LongLast = 0;
  std::string LongLastReward;  // Unused.
  /// quality|rewardId|weight,...: the groups of the odds window.
  std::string Probability;
};
ROW_FIELDS(ShopChest, Id, Name, Free, Cost, CostTen, Price, PriceTen, Reward, Last, LastReward, LongLast,
           LongLastReward, Probability)

/// Unused.
struct ExchangeFund {
  int Id = 0;
  int Chapter = 0;
  int Type = 0;
  int Level = 0;
  int ExchangeId = 0;
  int RewardId = 0;
};
ROW_FIELDS(ExchangeFund, Id, Chapter, Type, Level, ExchangeId, RewardId)

/// Unused.
struct ExchangeGoldenPig {
  int Id = 0;
  std::string Name;
  int OpenCondition = 0;
  int Para = 0;
  int Countdown = 0;
  std::string Condition;
  std::string GemBegin;
  std::string GemEnd;
  int Reward = 0;
  int Exchange = 0;
  int NextId = 0;
};
ROW_FIELDS(ExchangeGoldenPig, Id, Name, OpenCondition, Para, Countdown, Condition, GemBegin, GemEnd, Reward, Exchange,
           NextId)

/// Unused.
struct ExchangePayid {
  int Id = 0;
  std::string Appiosglobal;
  std::string Googleplay;
};
ROW_FIELDS(ExchangePayid, Id, Appiosglobal, Googleplay)

/// Unused.
struct ExchangePrice {
  int Id = 0;
  int Score = 0;
  std::string CNY;
  std::string USD;
  std::string JPY;
  std::string RUB;
  std::string EUR;
  int IsShow = 0;
  int Payid = 0;
  int VipPoint = 0;
  int Energy = 0;
};
ROW_FIELDS(ExchangePrice, Id, Score, CNY, USD, JPY, RUB, EUR, IsShow, Payid, VipPoint, Energy)

/// Unused.
struct ExchangePriceCharacter {
  int Id = 0;
  std::string Type;
  std::string Character;
};
ROW_FIELDS(ExchangePriceCharacter, Id, Type, Character)

}  // namespace cfg
