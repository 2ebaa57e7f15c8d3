/*
 * Grants rewards from table rows or from a parsed record, then checks the player's balances, what
 * is stored and what the reward window was given. The player starts with 100 gold.
 */
#include "Game/Common/BaseUI.h"
#include "Game/Common/UIManager.h"
#include "Game/Tools/GameToolRecords.h"
#include "Game/User/RewardTool.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

class RewardToolTest : public PlayerTest {
 protected:
  RewardToolTest() {
    AddTable("tbreward", "Id\tContent\n10\t2|5,1|100,1|50,1040001|2,1040001|1\n11\t1|7,3|9,1070001|0\n12\t1|x\n13\t1");
    Start();
  }
};

// Gold is 100 + 100 + 50 + 7 = 257. Resources are summed and come first, while items keep their
// separate entries, even one with amount 0. The entry 3|9 is neither shown nor added to the revive
// coins.
TEST_F(RewardToolTest, MergesRowsIntoOneWindowAndGrantsThem) {
  RewardTool::Reward(std::vector{10, 11}, kShowReward);
  EXPECT_EQ(User().GoldCoins(), 257);
  EXPECT_EQ(User().Diamond(), 5);
  EXPECT_EQ(User().ReviveCoins(), 3);

  RunFrames(5);
  const auto& shown = Scene::Instance().FindComponent<BaseUI>()->Para.Get<TReward>(0);
  EXPECT_EQ(GameTool::ConvertRewadList(shown),
            GameTool::IntRows({{1, 157}, {2, 5}, {1040001, 2}, {1040001, 1}, {1070001, 0}}));
}

// The valid row 10 comes first in each pair, so all rows must be read before anything is granted.
TEST_F(RewardToolTest, OneBadRowGrantsAndShowsNothing) {
  for (const int bad : {12, 13, 99}) {
    EXPECT_NE(ErrorOf([&] { RewardTool::Reward(std::vector{10, bad}, kShowReward); }), "") << bad;
  }
  EXPECT_EQ(User().GoldCoins(), 100);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::CommonRewardPop));
}

TEST_F(RewardToolTest, AFailingScreenCostsThePlayerNothing) {
  User().OnDiamondChange = [](int64_t) { throw Error("broken counter"); };
  RewardTool::Reward(*JsonTool::DeserializeObject<TReward>(R"({"resource":{"2":30,"1":500}})"), kHideReward);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken counter")));
  EXPECT_THAT(Stored("DIAMOND_NUM"), Holds("30"));
  EXPECT_THAT(Stored("GOLD_NUM"), Holds("600"));
}

}  // namespace
}  // namespace velmarsk
