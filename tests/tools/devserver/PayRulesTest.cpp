/*
 * Checks purchases for real money and the gift that follows the first one. A purchase takes two
 * requests: the pre-order returns an id, and the receipt, signed with a key that the fixture
 * writes to disk, carries that id back. The outcome of a receipt is not read from its reply but
 * from a pushed verdict: 1 for granted, 2 for not accepted, 3 for granted before. The last test
 * sends each kind of request a second time and expects the same reply with no further effect.
 */
#include <array>

#include <openssl/hmac.h>

#include "StoreServerTest.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kExchanges = 700;
constexpr int kPreOrder = 719;
constexpr int kReceipt = 716;
constexpr int kFirstPurchaseGift = 752;
constexpr int kChapterPack = 101001;
constexpr int kFirstPurchasePack = 107001;

/// Buys packs the way the game does: a pre-order, then the store's receipt for it.
class PayRulesTest : public StoreServerTest {
 protected:
  // The base class is already built when the key is written, so the key has to be read later than
  // that. The file ends in a line break that is not part of the key Receipt() signs with.
  PayRulesTest() { WriteFile(folder.Path() / "sandbox" / "store-secret", "secret\n"); }

  // The id is needed for the receipt, so a pre-order that is not allowed fails the test here.
  int64_t PreOrder(int exchangeId) {
    EXPECT_EQ(Ask(kPreOrder, {{"exchangeId", exchangeId}}), 0);
    EXPECT_EQ(Reply()["allow"], 1);
    return Reply()["preOrderId"].get<int64_t>();
  }

  /// The body of the receipt's upload, signed as the store signs it.
  static Json Receipt(int64_t preOrderId, const std::string& orderId, int productKey,
                      const std::string& key = "secret") {
    // The signature covers these exact bytes, so the text goes into "signData" as it is; writing
    // the JSON anew could change the bytes and break the signature. The pre-order's id stands in
    // the signed text as well as beside it, which ties the receipt to one pre-order.
    const std::string data = Json{{"orderId", orderId},
                                  {"productId", fmt::format("pack_{}", productKey)},
                                  {"obfuscatedAccountId", std::to_string(preOrderId)}}
                                 .dump();
    // SHA-256 gives 32 bytes, sent as 64 hex digits; the width of two keeps the leading zero of
    // small bytes.
    std::array<unsigned char, 32> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), digest.data(), nullptr);
    return {{"payPlatform", "googleplay"},
            {"preOrderId", std::to_string(preOrderId)},
            {"signData", data},
            {"signature", fmt::format("{:02x}", fmt::join(digest, ""))},
            {"orderId", orderId}};
  }

  /// The verdict's "result" of the last upload.
  int Verdict() {
    const std::vector<Json> verdicts = Pushes(10503);
    // No verdict, or more than one, gives -1, which equals none of the expected results.
    return verdicts.size() == 1 ? verdicts[0]["result"].get<int>() : -1;
  }

  /// The order in which the pushes since the last request came.
  std::vector<int> PushIds() const {
    std::vector<int> ids;
    for (const Json& packet : client->sent) {
      // Only replies carry "s", so what lacks it was pushed.
      if (!packet.contains("s")) {
        ids.push_back(packet["c"].get<int>());
      }
    }
    return ids;
  }
};

TEST_F(PayRulesTest, AChapterPackIsGrantedOnceForAGenuineReceiptAndLeavesTheSale) {
  ASSERT_EQ(Ask(kExchanges, {{"type", 101}}), 0);
  EXPECT_EQ(Reply()["exchange"], Json::parse(R"([{"id":101001,"multiple":1.0},{"id":101002,"multiple":1.0}])"));
  EXPECT_EQ(Reply()["exchangeConfig"]["101001"]["product_id"], "12");

  const int64_t preOrderId = PreOrder(kChapterPack);
  Ask(kReceipt, Receipt(preOrderId, "ORDER-1", 12));
  EXPECT_THAT(PushIds(), ElementsAre(10402, 10502, 10503)) << "the goods and the new sale before the verdict";
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:10"));
  EXPECT_EQ(Pushes(10502)[0], Json::parse(R"({"exchange":[{"id":101002,"multiple":1.0}]})"));
  EXPECT_EQ(Pushes(10503)[0], Json::parse(R"({"result":1,"orderId":"ORDER-1",
      "resource":{"resource":{},"items":[{"itemId":1050001,"amount":10}]}})"));

  // The game uploads a receipt again until it has consumed it.
  Ask(kReceipt, Receipt(preOrderId, "ORDER-1", 12));
  // This upload has a new request number, so it is not answered from the stored reply; the order
  // itself must be known as granted.
  EXPECT_EQ(Verdict(), 3);
  EXPECT_THAT(PushedCounts(), IsEmpty());

  ASSERT_EQ(Ask(kExchanges, {{"type", 101}}), 0);
  // The sold pack leaves "exchange" but keeps its entry in the configuration, with the purchase
  // counted.
  EXPECT_EQ(Reply()["exchangeConfig"]["101001"]["buy_times"], 1);
  EXPECT_EQ(Reply()["exchange"].size(), 1u);
  ExpectRefused(kPreOrder, {{"exchangeId", kChapterPack}}, "sold out");
  // A refused pre-order still carries data, and "allow" is 0 in it.
  EXPECT_EQ(Reply()["allow"], 0);
}

TEST_F(PayRulesTest, AReceiptThatTheStoreDidNotSignForThatPreOrderGrantsNothing) {
  ExpectRefused(kPreOrder, {{"exchangeId", 999}}, "no such pack");
  const int64_t preOrderId = PreOrder(kChapterPack);
  // Each receipt has one flaw. The second is signed with the right key but names an unknown
  // pre-order; the third names product 6 while the pack is sold as product 12.
  const std::vector<std::pair<Json, std::string>> forged = {
      {Receipt(preOrderId, "ORDER-2", 12, "guess"), "another key"},
      {Receipt(preOrderId + 1, "ORDER-2", 12), "a pre-order that was never made"},
      {Receipt(preOrderId, "ORDER-2", 6), "a cheaper product"},
  };
  for (const auto& [body, why] : forged) {
    // A copy, so the comparison below is with the state before the upload.
    const Json before = State();
    Ask(kReceipt, body);
    EXPECT_EQ(Verdict(), 2) << why;
    EXPECT_EQ(State(), before) << why;
  }
  // Neither the pre-order nor the order id was used up by the three failures.
  Ask(kReceipt, Receipt(preOrderId, "ORDER-2", 12));
  EXPECT_EQ(Verdict(), 1) << "the pre-order still stands";
}

TEST_F(PayRulesTest, TheFirstPurchaseGiftPaysOneDayAfterTheOther) {
  ExpectRefused(kFirstPurchaseGift, {{"exchangeId", kFirstPurchasePack}, {"pos", 1}}, "not bought");
  Ask(kReceipt, Receipt(PreOrder(kFirstPurchasePack), "ORDER-3", 6));
  ASSERT_EQ(Verdict(), 1);
  // The purchase itself pays none of the three days; it only opens the stage, which the login must
  // bring back unchanged.
  const Json stage = Pushes(10504).at(0);
  EXPECT_EQ(stage["receiveReward"], Json::array({0, 0, 0}));
  EXPECT_EQ(LogInAgain()["exchangeStages"], Json::array({stage}));
  ExpectRefused(kPreOrder, {{"exchangeId", kFirstPurchasePack}}, "once only");

  const auto claim = [](int day) { return Json{{"exchangeId", kFirstPurchasePack}, {"pos", day}}; };
  ExpectRefused(kFirstPurchaseGift, claim(2), "day 1 comes first");
  ASSERT_EQ(Ask(kFirstPurchaseGift, claim(1)), 0);
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"2":100})"));
  EXPECT_EQ(Reply()["exchangeStage"]["receiveReward"], Json::array({1, 0, 0}));
  ExpectRefused(kFirstPurchaseGift, claim(1), "claimed");
  ExpectRefused(kFirstPurchaseGift, claim(2), "due a day after the purchase");
  // The clock control adds to earlier shifts: this makes one day since the purchase, and the same
  // call below makes two. Day 3 is then due at once, though day 2 was claimed a day before.
  rules.Control("clock", R"({"seconds":86400})");
  ASSERT_EQ(Ask(kFirstPurchaseGift, claim(2)), 0);
  ExpectRefused(kFirstPurchaseGift, claim(3), "due two days after the purchase, not after day 2's claim");
  rules.Control("clock", R"({"seconds":86400})");
  ASSERT_EQ(Ask(kFirstPurchaseGift, claim(3)), 0);
  EXPECT_EQ(Reply()["exchangeStage"]["receiveReward"], Json::array({1, 1, 1}));
  EXPECT_EQ(Reply()["reward"]["userEquips"].size(), 1u);
}

// The game sends what still waits once more after it reconnects; a request already answered gets its reply again.
TEST_F(PayRulesTest, EachRequestSentAgainGetsItsReplyAgainAndChangesNothing) {
  SaveItems({{1020001, 1}, {1050001, 50}});
  const std::string sword = Own(1060101);
  const std::string copy1 = Own(1060101);
  const std::string copy2 = Own(1060101);
  const std::string leveled = Own(1060105, 3);
  const std::string lowered = Own(1060102);
  // Writes to the account's live state, to have a first purchase without going through the store.
  // With a buy time of 0 the first day is long due.
  State()["exchangeStages"]["107001"] = {{"exchangeId", 107001}, {"buyTime", 0}, {"receiveReward", {0, 0, 0}}};
  const int64_t preOrderId = PreOrder(kChapterPack);
  // Run in this order on one account. The key saved above pays for the chest (820), the two copies
  // are given up for the sword (1804), and the receipt (716) belongs to the pre-order made before
  // the list, not to the one made within it.
  const std::vector<std::pair<int, Json>> requests = {
      {818, {{"type", 1}, {"shopId", 1}, {"amount", 1}}},
      {819, {{"type", 1}}},
      {819, {{"type", 2}}},
      {820, {{"specId", 1}, {"num", 1}, {"free", 0}, {"useItem", 1}}},
      {1801, {{"equipUUID", sword}}},
      {1802, {{"part", 1}}},
      {1803, {{"equipUUID", sword}, {"addLv", 1}}},
      {1804, {{"mainEquip", sword}, {"costEquipArray", {copy1, copy2}}}},
      {1805, {{"equipUUID", leveled}}},
      {1806, {{"equipUUID", lowered}}},
      {700, {{"type", 101}}},
      {719, {{"exchangeId", 101002}}},
      {716, Receipt(preOrderId, "ORDER-4", 12)},
      {752, {{"exchangeId", kFirstPurchasePack}, {"pos", 1}}},
  };
  for (const auto& [id, body] : requests) {
    ASSERT_EQ(Ask(id, body), 0) << id;
    const Json reply = ReplyPacket();
    // State() gives access to the live state, so a copy is needed to notice a change made by the
    // resend.
    const Json after = State();
    AskAgain();
    // Only the reply may come back: pushing the goods again would make a second packet.
    ASSERT_EQ(client->sent.size(), 1u) << id << " pushes nothing again";
    EXPECT_EQ(client->sent.back(), reply) << id;
    EXPECT_EQ(State(), after) << id;
  }
}

}  // namespace
}  // namespace velmarsk::devserver
