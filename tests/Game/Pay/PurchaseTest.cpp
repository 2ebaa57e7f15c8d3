/*
 * Takes purchases through the whole path: a sale opens the sandbox store's sheet, a confirmed
 * payment yields a receipt, and the game grants the goods and then consumes the receipt. The
 * store's pending receipts show how far a purchase got, since one stays pending until it is
 * consumed. Cached requests show whether the server was involved. A restart stands for quitting,
 * so what is checked after it has come through the save. Tables, faults and stored data that
 * matter at start-up must be in place before the game starts.
 */
#include <sqlite3.h>

#include "Core/Event/EventCenter.h"
#include "Core/Net/NetManager.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Services/DeviceServices.h"
#include "Engine/Services/Sandbox/SandboxStore.h"
#include "Engine/Services/StoreReceipt.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/ItemId.h"
#include "Game/Data/GlobalData.h"
#include "Game/Pay/IAPManager.h"
#include "Game/Pay/IdGenerator.h"
#include "Game/Pay/PayClientManager.h"
#include "Game/Pay/PayManager.h"
#include "Game/Pay/UserExchangeManager.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/User/UserManager.h"
#include "Game/User/UserModels.h"
#include "Support/ServicesTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using ::testing::SizeIs;

/// 60 diamonds, doubled the first time.
constexpr int kGemPack = 1;
// Costs far more than the gem pack, so a cheap receipt can be tried against it.
constexpr int kBigGemPack = 2;
// Its reward 99 has no row in tbreward, so delivery fails after the payment.
constexpr int kPackWithoutReward = 3;

// Shared set-up and steps for the purchase tests. The constructor just lays out the tables; a test
// calls Start itself, so it can first add tables, set faults or swap the store.
class PurchaseTest : public ServicesTest {
 protected:
  PurchaseTest() {
    // Rows 1 to 3 are the packs above. Row 109002 pays reward 11, one of item 1. Row 110001 lists
    // three rewards in Para1, which are granted according to the ads already counted.
    AddTable("tbexchange",
             "Id\tProductId\tGem\tReward\tPara1\n1\t6\t60\t0\t\n2\t648\t9000\t0\t\n3\t6\t0\t99\t\n"
             "109002\t68\t0\t11\t\n110001\t30\t0\t0\t11|12|13");
    AddTable("tbreward", "Id\tContent\n11\t1|1\n12\t1|20\n13\t1|300,1040001|2");
    AddTable("tbdataconfig", "Id\tValue\n301\t1|1|2\n503\t");
  }

  // Brings the services up before the two pay managers are initialised. StartAgain runs the same
  // sequence, so a later run is set up like the first.
  void Start() {
    StartServices();
    PayClientManager::Instance().Init();
    PayManager::Instance().Init();
    UIManager::Instance().DisAble = true;  // The reward window has no part in these tests.
  }

  void StartAgain() {
    Restart();
    Start();
  }

  // The callback counts a success. The 0.4 seconds give the sheet time to appear, but nothing here
  // checks that it did, so this also serves tests in which the sale is refused.
  void OpenSheet(int exchangeId) {
    Exchanges().BuyExchange(exchangeId, {this, [this] { ++successes; }});
    RunSeconds(0.4f);
  }

  // Suits sales whose sheet opens, because the confirm button is on it. The second after the tap
  // leaves time for the payment to come back and be delivered.
  void Buy(int exchangeId) {
    OpenSheet(exchangeId);
    Tap("Pay/Confirm");
    RunSeconds(1);
  }

  /// Returns the receipt, which the game has not heard of.
  std::string PayAndQuit(int exchangeId) {
    OpenSheet(exchangeId);
    Tap("Pay/Confirm");
    // No time runs between the tap and the restart, so the game ends before it hears of the
    // payment while the store keeps the receipt.
    StartAgain();
    // Gives the oldest entry in the list, so call this while nothing else is pending. An empty
    // list throws here.
    return Pending().at(0);
  }

  static UserExchangeManager& Exchanges() { return UserExchangeManager::Instance(); }
  static UserManager& User() { return UserManager::Instance(); }
  static std::vector<std::string> Pending() { return DeviceServices::Instance().store->PendingReceipts(); }
  static const std::vector<ISocketPackRequest>& Requests() { return NetManager::Instance().CachePacks(); }
  // Raises the purchase event directly, without sheet or payment, so a test can deliver a receipt
  // twice or hand over an altered one.
  static void Announce(const std::string& receipt) {
    EventCenter::Instance().Emit<std::string>(EventId::PURCHASE_CALLBACK, receipt);
  }

  // Belongs to the fixture and not to the game, so it keeps counting across restarts.
  int successes = 0;
};

/// Keeps the game from saving for as long as it lives.
auto LockTheSave(const std::filesystem::path& profile) {
  sqlite3* database = nullptr;
  sqlite3_open((profile / "prefs.sqlite").c_str(), &database);
  // An exclusive SQLite transaction holds the database lock, so writes from the game's own
  // connection fail until it ends.
  EXPECT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closing the connection rolls back the open transaction, so resetting the pointer is what lets
  // the game save again.
  return std::unique_ptr<sqlite3, decltype(&sqlite3_close)>(database, sqlite3_close);
}

// Replaces the first occurrence in a copy. Text that is not found makes replace throw, so a test
// cannot go on with an unaltered receipt by mistake.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(PurchaseTest, GemPackIsDoubledOnceAndSurvivesARestart) {
  Start();
  Buy(kGemPack);
  EXPECT_EQ(User().Diamond(), 120);
  // The purchase count has to come back from the save. If it were lost, the second pack would
  // double again and give 240 instead of 120 + 60 = 180.
  StartAgain();
  Buy(kGemPack);
  EXPECT_EQ(User().Diamond(), 180);
  EXPECT_EQ(successes, 2);
  EXPECT_THAT(Pending(), IsEmpty());
  EXPECT_THAT(Requests(), IsEmpty()) << "the server has no part in these purchases";
}

TEST_F(PurchaseTest, CancelledOrDeclinedPaymentChangesNothing) {
  Start();
  OpenSheet(kBigGemPack);
  Shoot("store-sheet.png");
  EXPECT_EQ(Screen::TextOf(*Screen::Single("Goods/Price")), IAPManager::Instance().GetPriceShow(648));
  Tap("Pay/Cancel");
  // Set after the cancelled sale, so the second sheet still opens and is confirmed, and it is the
  // payment itself that fails.
  Sandbox::SetFault(Fault::StorePayment, true);
  Buy(kGemPack);

  EXPECT_FALSE(IsVisible("Sheet"));
  // The sheet must leave the game running at normal speed when it closes, also after a failed
  // payment.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(User().Diamond(), 0);
  EXPECT_EQ(successes, 0);
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(PurchaseTest, PurchaseInterruptedByQuittingIsDeliveredExactlyOnce) {
  Start();
  const std::string receipt = PayAndQuit(kGemPack);
  // Starting up delivers nothing by itself; the pending receipt waits for CheckAllConsume.
  EXPECT_EQ(User().Diamond(), 0);
  // In the first pass CheckAllConsume delivers and the announcement repeats the same receipt. The
  // second pass does both after a restart, so the order must be known as delivered from the save.
  // Diamonds stay at 120 throughout.
  for (int run = 0; run < 2; ++run) {
    IAPManager::Instance().CheckAllConsume();
    Announce(receipt);
    EXPECT_EQ(User().Diamond(), 120);
    EXPECT_EQ(Exchanges().TryGetExchangeInfo(kGemPack)->BuyTimes, 1);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(Requests(), IsEmpty());
    StartAgain();
  }
}

TEST_F(PurchaseTest, NothingIsSoldOrConsumedWhileTheSaveCannotBeWritten) {
  Start();
  PayAndQuit(kGemPack);
  // Taken after the restart, so the game has started normally and fails just when it tries to
  // write.
  auto lock = LockTheSave(options.profileFolder);
  IAPManager::Instance().CheckAllConsume();
  Exchanges().BuyExchange(kBigGemPack);
  // Released before any time passes, so a sheet that was merely late would still show up in the
  // check below.
  lock.reset();
  RunSeconds(0.4f);
  EXPECT_FALSE(IsVisible("Sheet"));
  EXPECT_THAT(Pending(), SizeIs(1));

  // The refused delivery must leave no half-finished grant: the same receipt now gives its 120
  // diamonds once and is consumed.
  StartAgain();
  IAPManager::Instance().CheckAllConsume();
  EXPECT_EQ(User().Diamond(), 120);
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(PurchaseTest, ForgedReceiptGrantsNothing) {
  Start();
  const std::string receipt = PayAndQuit(kGemPack);
  const StoreReceipt cheap = *StoreReceipt::Read(receipt);
  const int64_t dearOrder = IdGenerator::GenerateUniqueId();
  // Registers an order for the expensive pack and then cancels it, so the forgeries below name an
  // order the game knows and are not turned away as unknown.
  PayClientManager::Instance().DoPurchase(*Exchanges().TryGetExchangeInfo(kBigGemPack), dearOrder, nullptr);
  RunSeconds(0.4f);
  Tap("Pay/Cancel");

  // Order and product now agree with each other, but the signature was made for the original text.
  Announce(Replaced(Replaced(receipt, cheap.accountId, std::to_string(dearOrder)), "pack_6", "pack_648"));
  // Keeps the signature's length, so the size alone does not give it away.
  Announce(Replaced(receipt, cheap.signature, std::string(cheap.signature.size(), '0')));
  // Empty text, broken JSON, a missing Payload, a Payload of the wrong type and a purchase without
  // its fields. Each must be turned down without an exception.
  for (const char* garbage : {"", "[", "{}", R"({"Payload":7})", R"({"Payload":"{\"json\":\"{}\"}"})"}) {
    Announce(garbage);
  }
  // Properly signed, but the cheap product paid for the dear order.
  IAPManager::Instance().Buy(6, dearOrder);
  RunSeconds(0.4f);
  Tap("Pay/Confirm");
  RunSeconds(1);

  EXPECT_EQ(User().Diamond(), 0);
  // The interrupted purchase and the mismatched payment both stay pending, since consuming a
  // receipt without granting its goods would lose the payment.
  EXPECT_THAT(Pending(), SizeIs(2));
}

TEST_F(PurchaseTest, PurchaseWaitsForItsAccountAndForItsReward) {
  Start();
  PayAndQuit(kGemPack);
  User().UID = "another";
  // Rereads the user data for the new UID, so the receipt is now checked under an account that did
  // not pay for it.
  UserModels::Load();
  IAPManager::Instance().CheckAllConsume();
  EXPECT_EQ(User().Diamond(), 0);

  Buy(kPackWithoutReward);
  // The error names the missing reward. The purchase is not counted and its receipt stays next to
  // the other account's, so both can still be delivered later.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99")));
  EXPECT_EQ(Exchanges().TryGetExchangeInfo(kPackWithoutReward)->BuyTimes, 0);
  EXPECT_THAT(Pending(), SizeIs(2));
}

TEST_F(PurchaseTest, DeliveryFromInsideTheStoreCallFindsItsStep) {
  // Reports the payment from inside Purchase, before the call returns. The game must have noted
  // its order and callback before it calls the store.
  struct InstantStore : SandboxStore {
    void Purchase(std::string_view productId, std::string_view accountId, std::string_view) override {
      const Json purchase = {{"orderId", "1"}, {"productId", productId}, {"obfuscatedAccountId", accountId}};
      // A receipt nests JSON as text twice: Payload is a string holding an object whose json field
      // is again a string.
      const Json payload = {{"json", purchase.dump()}, {"signature", ""}};
      onPurchased(Json{{"Payload", payload.dump()}}.dump());
    }
    bool IsGenuine(std::string_view) const override { return true; }
  };
  // Put in place before Start, so the game attaches its onPurchased handler to this store.
  DeviceServices::Instance().store = std::make_unique<InstantStore>();
  Start();
  OpenSheet(kGemPack);
  EXPECT_EQ(successes, 1);
}

TEST_F(PurchaseTest, OneTimeOffersGrantWhatIsOwedAndCannotBeBoughtAgain) {
  AddTable("tbcar", "Id\n1\n5");
  Start();
  // Starts as true, so the check also fails if the unlock event is not raised at all.
  bool isOnSaleAtUnlock = true;
  // Asks while the event is being handled: the purchase must already be counted when the unlock is
  // announced, or listeners would still show the offer.
  const auto onUnlock = [&] { isOnSaleAtUnlock = Exchanges().CanBuyExchange(UserExchangeManager::kCarOffer); };
  EventCenter::Instance().On(EventId::UNLOCAK_CAR, {this, onUnlock});
  // One ad counted beforehand uses up the first of the three rewards. The offer then owes rewards
  // 12 and 13: 20 + 300 coins and two of item 1040001.
  UserCarManager::Instance().FindCar(5)->AddCarAdCount();
  Buy(UserExchangeManager::kCarOffer);
  EXPECT_EQ(User().GoldCoins(), 420);
  EXPECT_FALSE(isOnSaleAtUnlock);
  Buy(UserExchangeManager::kAdFreePack);

  StartAgain();
  // One coin more than before, from reward 11 of the ad-free pack.
  EXPECT_EQ(User().GoldCoins(), 421);
  EXPECT_EQ(User().GetItemAmount(ItemId::ReviveCoin), 2);
  EXPECT_EQ(UserCarManager::Instance().FindCar(5)->CurAdCount, 3);
  EXPECT_TRUE(User().IsAdFree());
  OpenSheet(UserExchangeManager::kAdFreePack);
  EXPECT_FALSE(IsVisible("Sheet"));
}

TEST_F(PurchaseTest, DamagedCountsAreMendedAndUnknownOnesKept) {
  // Item 77 is not in the table but must be kept. For item 1 the negative count is read as 0 and
  // the duplicate is ignored, so one purchase makes 1; taking the duplicate would make 10.
  LocalStorage::SetStorage(LocalStorageId::USER_EXCHANGE,
                           R"([{"Id":77,"BuyTimes":4},{"Id":1,"BuyTimes":-3},{"Id":1,"BuyTimes":9}])", kPerUser);
  Start();
  Buy(kGemPack);
  std::vector<std::pair<int, int>> stored;
  for (const auto& record : LocalStorage::GetList<UserExchangeStorage>(LocalStorageId::USER_EXCHANGE, kPerUser)) {
    stored.emplace_back(record.Id, record.BuyTimes);
  }
  EXPECT_THAT(stored, ElementsAre(std::pair(77, 4), std::pair(kGemPack, 1)));
}

TEST_F(PurchaseTest, OnlyTheEditorOfADebugBuildSellsForFree) {
  options.isEditor = true;
  // The release build goes first, so no diamonds from the debug pass can reach it through the
  // save.
  for (const bool isDebugBuild : {false, true}) {
    options.isDebugBuild = isDebugBuild;
    StartAgain();
    OpenSheet(kGemPack);
    // Set after the gem pack, so the free diamonds do not depend on it; it affects just the direct
    // purchase that follows.
    GlobalData::Instance().PaySkip = true;
    PayManager::Instance().DoPurchase({}, 1);
    EXPECT_EQ(User().Diamond(), isDebugBuild ? 120 : 0);
    EXPECT_THAT(Requests(), SizeIs(isDebugBuild ? 1 : 0));
  }
}

TEST_F(PurchaseTest, PreOrderIdsRiseWhateverTheClockDoes) {
  Start();
  // The order id travels as the receipt's accountId.
  const int64_t paidId = Parse<int64_t>(StoreReceipt::Read(PayAndQuit(kGemPack))->accountId);
  // Even with the clock moved back, and after the restart in PayAndQuit, ids go on from the last
  // one used: paidId + 1, + 2 and + 3.
  Clock::Shift(-3'600'000);
  for (int step = 1; step <= 3; ++step) {
    EXPECT_EQ(IdGenerator::GenerateUniqueId(), paidId + step);
  }
}

TEST_F(PurchaseTest, WithoutAStorePricesAreNominalAndNothingIsSold) {
  Sandbox::SetFault(Fault::StoreConnect, true);
  Start();
  const IAPManager& store = IAPManager::Instance();
  // With no store to ask, the price is taken from the number at the end of the product id.
  EXPECT_EQ(store.GetPriceShow("vardo.quenlit.pack_98"), "CNY 98");
  EXPECT_EQ(store.GetPrice(648), 648);
  EXPECT_EQ(store.GetCurrencyType(), "CNY");
  OpenSheet(kGemPack);
  EXPECT_FALSE(IsVisible("Sheet"));
}

TEST_F(PurchaseTest, GiftPackIsUploadedAndConsumedOnlyOnAVerdict) {
  AddContent("Sandbox/Products.json", R"({"currency": "EUR", "symbol": "E",
      "prices": {"vardo.quenlit.pack_6": 1, "vardo.quenlit.pack_68": 9.99}})");
  Start();
  const auto askAndHear = [&](const Json& answer) {
    PayManager::Instance().PackBuy(PayManager::ConvertServerDataToPayGiftPack({{"id", 107001}, {"product_id", "68"}}));
    // A copy, because the answer removes the request from the cache. The reply repeats its c and o
    // so that it is matched to the request.
    const ISocketPack request = Requests().back().pack;
    EXPECT_EQ(request.p["exchangeId"], 107001);
    NetManager::Instance().OnMessage(Json{{"c", request.c}, {"o", *request.o}, {"d", answer.dump()}}.dump());
    RunSeconds(0.4f);
  };
  // Without allow there is no sale, even though an order id is given.
  askAndHear({{"preOrderId", 5}});
  EXPECT_FALSE(IsVisible("Sheet"));
  // The order id does not fit in 32 bits, so a narrower type on the way to the upload would change
  // it.
  askAndHear({{"allow", 1}, {"preOrderId", 9'000'000'000}});
  Tap("Pay/Confirm");
  RunSeconds(1);

  const StoreReceipt receipt = *StoreReceipt::Read(Pending().at(0));
  // Both answered requests have left the cache; what remains is the upload of the receipt.
  ASSERT_THAT(Requests(), SizeIs(1));
  Json upload = Requests().back().pack.p;
  // Added by the serializer and not part of the upload's content.
  upload.erase("$id");
  EXPECT_EQ(upload, (Json{{"payPlatform", "googleplay"},
                          {"payMethod", "googleplay"},
                          {"preOrderId", "9000000000"},
                          {"signData", receipt.purchaseData},
                          {"istest", 0},
                          {"signature", receipt.signature},
                          {"orderId", receipt.orderId},
                          {"money_type", "EUR"},
                          {"store_price", 9.99}}));

  // The last verdict has to show a tip, so windows are switched back on.
  UIManager::Instance().DisAble = false;
  // The order matters. Result 2 leaves the receipt pending and 3 consumes it, so by result 1
  // nothing is pending and that case adds the check of the tip.
  for (const auto& [result, pending, isTipShown] : {std::tuple(2, 1, false), {3, 0, false}, {1, 0, true}}) {
    const Json verdict = {{"result", result},
                          {"orderId", receipt.orderId},
                          {"resource", {{"resource", Json::object()}, {"items", Json::array()}}}};
    EventCenter::Instance().Emit<Json>(EventId::PAY_TO_SERVER_RESPONSE, verdict);
    RunSeconds(0.4f);
    EXPECT_THAT(Pending(), SizeIs(pending));
    EXPECT_EQ(IsVisible("TipsText"), isTipShown);
  }
}

}  // namespace
}  // namespace velmarsk
