/*
 * Checks wearing, upgrading, merging and reverting of equipment through requests, reading the
 * outcome from replies, pushes and fresh logins. Each test makes its pieces with Own and sets
 * stones, blueprints or gold in the save where the cost matters. A piece keeps its UUID through
 * upgrades, merges and reverts, while its equipment id changes with the quality.
 */
#include "StoreServerTest.h"
#include "devserver/Equipment.h"

namespace velmarsk::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kWear = 1801;
constexpr int kRemove = 1802;
constexpr int kUpgrade = 1803;
constexpr int kMerge = 1804;
constexpr int kResetLevel = 1805;
constexpr int kLowerQuality = 1806;

Json Merge(const std::string& main, const std::vector<std::string>& materials) {
  return {{"mainEquip", main}, {"costEquipArray", materials}};
}

class EquipRulesTest : public StoreServerTest {
 protected:
  // Read from a new login, so it shows what the server keeps and not just what its last reply
  // said.
  std::vector<std::string> Lineup() { return LogInAgain()["equipLineup"]["equipLineup"]; }

  /// The equipment ids owned, as the next login lists them.
  std::vector<int> Owned() {
    std::vector<int> ids;
    const Json login = LogInAgain();
    for (const Json& piece : login["userEquips"]) {
      ids.push_back(piece["equipId"].get<int>());
    }
    return ids;
  }
};

TEST_F(EquipRulesTest, WearingPutsAPieceInItsPartAndRemovingEmptiesIt) {
  const std::string sword = Own(1060101);
  const std::string axe = Own(1060105);
  ASSERT_EQ(Ask(kWear, {{"equipUUID", sword}}), 0);
  EXPECT_EQ(Reply()["equipLineup"]["equipLineup"][0], sword);
  ASSERT_EQ(Ask(kWear, {{"equipUUID", axe}}), 0);
  EXPECT_EQ(Lineup(), (std::vector<std::string>{axe, "", "", "", "", ""})) << "the axe replaced the sword";
  const auto other = Connect();
  LogIn(*other, 1, "device-2");
  // The login before this gives the second device its account, which is looked up here without a
  // check.
  const std::string theirs = Equipment::Add(*accounts.Find("881909814"), 1060101, 1)["equipUUID"];
  ExpectRefused(kWear, {{"equipUUID", theirs}}, "another player's piece");
  // Parts count from 1 and the lineup from 0, so part 1 is the first of six entries and part 7
  // does not exist.
  ASSERT_EQ(Ask(kRemove, {{"part", 1}}), 0);
  EXPECT_EQ(Reply()["equipLineup"]["equipLineup"][0], "");
  ExpectRefused(kRemove, {{"part", 1}}, "nothing worn there");
  ExpectRefused(kRemove, {{"part", 7}}, "no such part");
}

TEST_F(EquipRulesTest, AnUpgradeCostsTheDifferenceOfTheTotalsSinceLevelOne) {
  const std::string sword = Own(1060101);
  // Going from level 1 to 3 costs 1 + 2 = 3 stones, which leaves 2, one too few for the step from
  // level 3 to 4.
  SaveItems({{1050001, 5}});
  ASSERT_EQ(Ask(kUpgrade, {{"equipUUID", sword}, {"addLv", 2}}), 0);
  EXPECT_EQ(Reply()["userEquip"]["lv"], 3);
  EXPECT_THAT(PushedCounts(), ElementsAre("1050001:2")) << "levels 1 and 2 cost 1 and 2";
  ExpectRefused(kUpgrade, {{"equipUUID", sword}, {"addLv", 1}}, "3 stones are needed, 2 are left");
  // Plenty of stones, so that from here on only the level cap and the gold can stand in the way.
  SaveItems({{1050001, 100}});
  Save("GOLD_NUM", "350");
  // The sword is at level 3, and three more would make 6.
  ExpectRefused(kUpgrade, {{"equipUUID", sword}, {"addLv", 3}}, "past the level cap of 5");
  ExpectRefused(kUpgrade, {{"equipUUID", sword}, {"addLv", 0}}, "no levels");
  ASSERT_EQ(Ask(kUpgrade, {{"equipUUID", sword}, {"addLv", 1}}), 0) << "300 of 350 gold";
  ExpectRefused(kUpgrade, {{"equipUUID", sword}, {"addLv", 1}}, "400 gold are needed, 50 are left");
}

TEST_F(EquipRulesTest, AMergeOfCopiesConsumesThemAndTakesOffTheWornOne) {
  // Level 4, to show that the main piece keeps its level through the merge.
  const std::string main = Own(1060101, 4);
  const std::string worn = Own(1060101);
  const std::string copy = Own(1060101);
  ASSERT_EQ(Ask(kWear, {{"equipUUID", worn}}), 0);
  const std::string other = Own(1060105);
  const std::vector<std::pair<Json, std::string>> refusals = {
      {Merge(main, {worn}), "two copies are needed"},
      {Merge(main, {worn, worn}), "a copy counts once"},
      {Merge(main, {main, worn}), "not the main piece itself"},
      {Merge(main, {worn, other}), "another equipment is no copy"},
      {Merge(main, {worn, "unknown"}), "not owned"},
      {Merge("unknown", {worn, copy}), "no main piece"},
  };
  for (const auto& [body, why] : refusals) {
    ExpectRefused(kMerge, body, why);
  }
  // Succeeds with the same pieces as before, so none of the refusals above has consumed anything.
  ASSERT_EQ(Ask(kMerge, Merge(main, {worn, copy})), 0);
  EXPECT_EQ(Reply()["userEquip"], Json({{"equipUUID", main}, {"equipId", 1060102}, {"lv", 4}}));
  EXPECT_EQ(Reply()["costEquips"], Json::array({worn, copy}));
  EXPECT_EQ(Reply()["equipLineup"]["equipLineup"][0], "");
  // Of four pieces the two copies are gone, and the main piece has moved up from 1060101 to
  // 1060102.
  EXPECT_EQ(Owned(), (std::vector{1060102, 1060105}));
}

TEST_F(EquipRulesTest, AMergeOfOneQualityTakesBlueprintsForWhatIsNotNamed) {
  const std::string main = Own(1060102);
  const std::string axe = Own(1060105);
  SaveItems({{1070001, 1}});
  ExpectRefused(kMerge, Merge(main, {}), "two blueprints are needed, one is held");
  ExpectRefused(kMerge, Merge(main, {Own(1060101)}), "a piece of another quality");
  // This merge needs two materials. The axe is one, though it is a different equipment, and the
  // single blueprint stands in for the other, which leaves 0.
  ASSERT_EQ(Ask(kMerge, Merge(main, {axe})), 0);
  EXPECT_EQ(Reply()["userEquip"]["equipId"], 1060103);
  EXPECT_THAT(PushedCounts(), ElementsAre("1070001:0"));
  const std::string top = Reply()["userEquip"]["equipUUID"];
  ExpectRefused(kMerge, Merge(top, {}), "the top quality merges no further");
}

TEST_F(EquipRulesTest, RevertsGiveBackTheLevelsAndTheQuality) {
  const std::string sword = Own(1060102, 8);
  // The lower quality is capped at level 5, so level 8 cannot stay. The three steps above the cap
  // are paid back: 5 + 6 + 7 = 18 stones and 500 + 600 + 700 = 1800 gold.
  ASSERT_EQ(Ask(kLowerQuality, {{"equipUUID", sword}}), 0);
  EXPECT_EQ(Reply()["userEquip"], Json({{"equipUUID", sword}, {"equipId", 1060101}, {"lv", 5}}));
  // Levels 5 to 8 spent 28 - 10 stones and 2800 - 1000 gold; the merge's copies come back as new pieces.
  EXPECT_EQ(Reply()["reward"]["resource"], Json::parse(R"({"1":1800})"));
  EXPECT_EQ(Reply()["reward"]["items"], Json::parse(R"([{"itemId":1050001,"amount":18}])"));
  EXPECT_EQ(Reply()["reward"]["userEquips"].size(), 2u);
  // One push for each of the two pieces that came back.
  EXPECT_EQ(Pushes(12000).size(), 2u);
  ExpectRefused(kLowerQuality, {{"equipUUID", sword}}, "the lowest quality");

  // The remaining four steps return 1 + 2 + 3 + 4 = 10 stones and 100 + 200 + 300 + 400 = 1000
  // gold; together with the first revert, all that level 8 had cost.
  ASSERT_EQ(Ask(kResetLevel, {{"equipUUID", sword}}), 0);
  EXPECT_EQ(Reply()["userEquip"]["lv"], 1);
  EXPECT_EQ(Reply()["reward"], Json::parse(R"({"resource":{"1":1000},"items":[{"itemId":1050001,"amount":10}]})"));
  ExpectRefused(kResetLevel, {{"equipUUID", sword}}, "already at level 1");
}

}  // namespace
}  // namespace velmarsk::devserver
