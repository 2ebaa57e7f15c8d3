#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Registry.h"
#include "Game/Pay/PayManager.h"

namespace velmarsk {

class Sprite;
struct ISocketPack;

namespace UI::Store {

/// What the server counts of one store chest.
struct ChestData {
  /// Server seconds of the last free opening.
  int64_t lastFreeTime = 0;
  // Openings towards the two guarantees.
  int guaranteeCount = 0;
  int guaranteeBigCount = 0;
};

/// The daily shop's goods.
struct DailyGiftData {
  int64_t refreshTime = 0;
  /// Times bought by TbShopDaily id, in the order of the goods.
  OrderedMap<int, int> infos;
};

/// The daily gift, free and for an ad.
struct FreeGiftData {
  int receiveNumFree = 0;
  int receiveNumAD = 0;
  /// As the server sent it; -1 when it sent none.
  int64_t receiveTime = -1;
  int MaxReceiveNumFree = 0;
  int MaxReceiveNumAD = 0;
};

/// The gold shop's free and ad claims.
struct FreeGoldData {
  int receiveNumFree = 0;
  int receiveNumAD = 0;
  int MaxReceiveNumFree = 0;
  int MaxReceiveNumAD = 0;
};

/// One "advertisements" record of the login, as far as the store reads it.
struct Advertisement {
  int frequency = 0;
  int64_t receiveTime = 0;
};

/// One card of the chapter packs.
struct ChapterGiftData {
  ChapterGiftData() = default;
  ChapterGiftData(int price, int discount, std::string bagName, AssetPtr<Sprite> bg, int buyTimes, std::string reward)
      : Price(price),
        Discount(discount),
        BagName(std::move(bagName)),
        BuyTimes(buyTimes),
        Reward(std::move(reward)),
        Bg(std::move(bg)) {}

  /// The exchange id.
  int ID = 0;
  /// The product's price key.
  int Price = 0;
  int Order = 0;
  /// Shown as a percentage.
  int Discount = 0;
  /// A text key.
  std::string BagName;
  int BuyTimes = 0;
  /// A TbReward id.
  std::string Reward;
  AssetPtr<Sprite> Bg;
};

using ChapterGiftPtr = std::shared_ptr<ChapterGiftData>;

/// The store as the game server describes it: key counts, energy purchases, the daily shop and gifts, the chests'
/// counters, and the chapter and gem packs. A login fills it and asks for the two pack lists; the gift-list push keeps
/// the packs on sale current. Without a login it stays empty, every record absent and every number 0. Nothing of it is
/// stored.
class StoreDataController : public Singleton<StoreDataController> {
 public:
  static constexpr int kChapterGiftType = 101;
  static constexpr int kDiamondGiftType = 0;

  /// Takes a login's data text and asks for both pack lists. When a part is missing or does not read, the error is
  /// logged and the store keeps what it had; a bad record within a part is logged and skipped.
  void OnInit(std::string_view loginData);
  void RequestChapterGiftData();
  void RequestDiamondGiftData();
  /// What the gift-list push says is on sale: each gem pack's double value, and the chapter packs that can be bought.
  /// Before the chapter list has come it changes nothing; before the gem list, it passes over the gem packs' ids.
  void UpdateGiftsOnSale(const Json& exchange);

  // How many logins and pack lists have come, so that a page can tell when it has something new to build.
  int LoginCount() const { return _loginCount; }
  int ChapterListCount() const { return _chapterListCount; }
  int GemListCount() const { return _gemListCount; }

  // The counters tell their listeners of every change.
  int GoldItemCount() const { return _goldItemCount; }
  int SilverItemCount() const { return _silverItemCount; }
  int ChestLevelCount() const { return _chestLevelCount; }
  int AdBuyTimes() const { return _adBuyTimes; }
  int DiamondBuyTimes() const { return _diamondBuyTimes; }
  void SetGoldItemCount(int value) { Change(_goldItemCount, OnGoldItemCountChange, value); }
  void SetSilverItemCount(int value) { Change(_silverItemCount, OnSilverItemCountChange, value); }
  void SetChestLevelCount(int value) { Change(_chestLevelCount, OnChestLevelCountChange, value); }
  void SetAdBuyTimes(int value) { Change(_adBuyTimes, OnAdBuyTimesChange, value); }
  void SetDiamondBuyTimes(int value) { Change(_diamondBuyTimes, OnDiamondBuyTimesChange, value); }
  void GoldItemCountChange(int value) { SetGoldItemCount(value); }
  void SilverItemCountChange(int value) { SetSilverItemCount(value); }
  void ChestLevelCountChange(int value) { SetChestLevelCount(value); }
  void AdBuyTimesChange(int value) { SetAdBuyTimes(value); }
  void DiamondBuyTimesChange(int value) { SetDiamondBuyTimes(value); }

  // The item ids of the chests' keys: the advanced, the normal and the top chest.
  int GoldId = 0;
  int SilverId = 0;
  int ChestLevelId = 0;

  /// By chest: 1 normal, 2 advanced, 3 top.
  OrderedMap<int, UI::Store::ChestData> ChestData;

  ActionOf<int> OnGoldItemCountChange;
  ActionOf<int> OnSilverItemCountChange;
  ActionOf<int> OnChestLevelCountChange;
  ActionOf<int> OnAdBuyTimesChange;
  ActionOf<int> OnDiamondBuyTimesChange;

  /// Every chapter pack by exchange id, by Order.
  OrderedMap<int, ChapterGiftPtr> ChapterGiftData;
  /// The cards on sale now, in the server's order. The push refills this list, so a holder sees the change; a pack
  /// reply makes a new one. None until the first reply.
  std::shared_ptr<std::vector<ChapterGiftPtr>> ChapterGiftData_CanBuy;
  /// By exchange id.
  OrderedMap<int, PayGiftPack> ChapterGiftPayData;
  /// Whether a gem pack on sale gives double, by its id.
  OrderedMap<int, bool> GemDouble;
  std::vector<PayGiftPack> DiamondGiftData;
  std::optional<UI::Store::FreeGiftData> FreeGiftData;
  std::optional<UI::Store::FreeGoldData> FreeGoldData;
  std::optional<UI::Store::DailyGiftData> DailyGiftData;

 private:
  static void Change(int& counter, const ActionOf<int>& listeners, int value) {
    counter = value;
    listeners(value);
  }

  /// Throws before it changes anything.
  void TakeLogin(std::string_view loginData);
  void OnChapterGiftReply(const ISocketPack& pack);
  void OnDiamondGiftReply(const ISocketPack& pack);

  int _goldItemCount = 0;
  int _silverItemCount = 0;
  int _chestLevelCount = 0;
  int _adBuyTimes = 0;
  int _diamondBuyTimes = 0;
  int _loginCount = 0;
  int _chapterListCount = 0;
  int _gemListCount = 0;
};

}  // namespace UI::Store
}  // namespace velmarsk
