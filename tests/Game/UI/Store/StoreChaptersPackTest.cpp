/*
 * Checks the store page's carousel of chapter packs: the card's texts, the slide between cards,
 * and its response to pushes. The constructor serves the tables and the pack list before it builds
 * the page, so the carousel has packs from its first frame. A later CHAPTER_GIFT push names the
 * packs on sale by id only, and their names, prices and rewards come from the configuration
 * answered earlier.
 */
#include "Core/Text/TextPlus.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Store/StoreChaptersPackBase.h"
#include "Game/UI/Store/StoreDataController.h"
#include "Game/UI/Store/StoreMain.h"
#include "Support/GameServerTest.h"

namespace velmarsk {
namespace {

/// The chapter packs 501, 502 and 503, for keys 6, 30 and 68, each worth 300%.
class StoreChaptersPackTest : public GameServerTest {
 protected:
  StoreChaptersPackTest() {
    // Commas separate the rewards of a row. Row 71 has two, which is why the card of pack 501
    // holds two reward cells.
    AddTable("tbreward", "Id\tContent\n71\t2|100,1|500\n72\t2|300\n73\t1|800");
    AddTable("tbexchange", "Id\tProductId");  // No offers on the page.
    AddTable("tbdataconfig", "Id\tValue\n502\t71|1|2\n503\t100101|60\n540\t3000|6000|9000\n701\t106\n301\t");
    Connect();
    LogIn(StoreLogin());
    Json packs = Json::object();
    for (const auto& [id, key, reward] : {std::tuple{501, 6, 71}, {502, 30, 72}, {503, 68, 73}}) {
      packs[std::to_string(id)] = {
          {"id", id},    {"name", fmt::format("pack_{}", id)}, {"product_id", key}, {"off", 300}, {"reward", reward},
          {"order", id}, {"icon_big", "ChapterPack_1"}};
    }
    // exchangeConfig describes the packs by id, while exchange lists those on sale. The request of
    // type 0 that follows gets an empty answer, so the page shows chapter packs alone.
    Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 101}},
           {{"exchangeConfig", packs}, {"exchange", {{{"id", 501}}, {{"id", 502}}, {{"id", 503}}}}});
    Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 0}},
           {{"exchangeConfig", Json::object()}, {"exchange", Json::array()}});
    // Clears the requests of the login, so that a test of buying sees only its own.
    TakeRequests();
    _page = Instantiate(Assets::Load<Template>("Prefab/UI/Store/StoreMain"), UIManager::Instance().MainUILayer)
                ->GetComponent<StoreMainBase>();
    RunFrames(2);
  }

  StoreChaptersPackBase& Carousel() const { return *_page->ChaptersPack; }
  std::string Name() const { return Carousel().Main->nameText->TextBase()->PlainText(); }
  bool Arrows(bool left, bool right) const {
    return Carousel().LeftBtn->IsActiveSelf() == left && Carousel().RightBtn->IsActiveSelf() == right;
  }

  // The order of the ids is the order of the cards: after 502, 501 the carousel starts with 502,
  // although its order field is the higher one.
  void OnSale(const std::vector<int>& ids) {
    Json exchange = Json::array();
    for (const int id : ids) {
      exchange.push_back({{"id", id}, {"multiple", 1}});
    }
    Push(ResponseId::CHAPTER_GIFT, {{"exchange", exchange}});
    RunFrames(2);
  }

  Ref<StoreMainBase> _page;
};

// The old price is the price times the off value: 300% of 6 gives 18, which is then looked up as a
// price key of its own.
TEST_F(StoreChaptersPackTest, ACardShowsItsPackAndAValueOfItsPrice) {
  ASSERT_TRUE(Carousel().Object().IsActiveInHierarchy());
  EXPECT_EQ(Name(), "pack_501");
  EXPECT_EQ(Carousel().Main->discountText->PlainText(), "300%");
  // Until the app store has answered, a price is its product's key.
  EXPECT_EQ(Carousel().Main->priceText->PlainText(), "CNY 6");
  EXPECT_EQ(Carousel().Main->oldPriceText->PlainText(), "CNY 18");
  RunSeconds(1);
  // If the app store's text were still the fallback, the checks below would pass without any
  // change on the card, so the test stops here in that case.
  ASSERT_NE(StoreMain::GetPrice(6), "CNY 6");
  // Hiding and showing the page makes the card read its prices again.
  _page->Object().SetActive(false);
  _page->Object().SetActive(true);
  EXPECT_EQ(Carousel().Main->priceText->PlainText(), StoreMain::GetPrice(6));
  EXPECT_EQ(Carousel().Main->oldPriceText->PlainText(), StoreMain::GetPrice(18));
  EXPECT_EQ(Carousel().Main->rewardContent->Children().size(), 2);
  EXPECT_TRUE(Arrows(false, true));
}

// The second click falls into the slide started by the first and is dropped, so the index is 1 and
// not 2. On the last pack a click on next leaves the index at 2.
TEST_F(StoreChaptersPackTest, ASlideIgnoresClicksWhileItRunsAndAPushStartsAgainAtTheFirstPack) {
  Carousel().ClickNextChapterBtn();
  Carousel().ClickNextChapterBtn();
  RunSeconds(1);
  EXPECT_EQ(Carousel().CurrentChapter(), 1);
  EXPECT_EQ(Name(), "pack_502");
  EXPECT_EQ(Carousel().CardParent->Children().size(), 1);  // The old card is gone.
  Carousel().ClickNextChapterBtn();
  RunSeconds(1);
  EXPECT_EQ(Name(), "pack_503");
  EXPECT_TRUE(Arrows(true, false));
  Carousel().ClickNextChapterBtn();
  RunSeconds(1);
  EXPECT_EQ(Carousel().CurrentChapter(), 2);

  // The list on sale changes: the carousel starts again, and buys the pack that its card shows.
  OnSale({502, 501});
  EXPECT_EQ(Carousel().CurrentChapter(), 0);
  EXPECT_EQ(Name(), "pack_502");
  EXPECT_TRUE(Arrows(false, true));
  // The purchase sends the id of the pack on the card, 502, and not its place in the list, which
  // is 0.
  Carousel().Buy();
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(719 {"exchangeId":502})"));
}

// An empty list hides the whole carousel, and the next push with packs has to bring it back. With
// a single pack there is nowhere to slide, so both arrows are hidden and clicks either way keep
// index 0.
TEST_F(StoreChaptersPackTest, ThePushHidesTheCarouselWithoutPacksAndShowsItAgainWithThem) {
  OnSale({});
  EXPECT_FALSE(Carousel().Object().IsActiveSelf());
  OnSale({503});
  ASSERT_TRUE(Carousel().Object().IsActiveSelf());
  EXPECT_EQ(Name(), "pack_503");
  EXPECT_TRUE(Arrows(false, false));
  Carousel().ClickNextChapterBtn();
  Carousel().ClickLastChapterBtn();
  RunSeconds(1);
  EXPECT_EQ(Carousel().CurrentChapter(), 0);
}

// Reward 999 is in no table row. The error names it and the reward cells stay empty, but the name
// and price do not depend on the reward and are still drawn.
TEST_F(StoreChaptersPackTest, APackWhoseRewardTheTablesLackStillShowsItsPrice) {
  // The configuration of pack 504 has to arrive before the push, which brings nothing but its id
  // and a multiple.
  UI::Store::StoreDataController::Instance().RequestChapterGiftData();
  const Json pack = {{"id", 504}, {"name", "pack_504"}, {"product_id", 12}, {"off", 200}, {"reward", 999}};
  Answer(RequestId::GET_SERVER_EXCHANGE, {{"type", 101}},
         {{"exchangeConfig", {{"504", pack}}}, {"exchange", {{{"id", 504}}}}});
  OnSale({504});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("999")));
  EXPECT_EQ(Name(), "pack_504");
  EXPECT_EQ(Carousel().Main->priceText->PlainText(), StoreMain::GetPrice(12));
  EXPECT_TRUE(Carousel().Main->rewardContent->Children().empty());
}

}  // namespace
}  // namespace velmarsk
