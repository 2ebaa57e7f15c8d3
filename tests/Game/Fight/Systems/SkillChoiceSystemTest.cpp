/*
 * Checks how a battle offers skills: which table rows are eligible, how three positions are filled
 * from them, and how locks and sales affect the next refresh. Each test gives its own rows to
 * Start, which loads the table, creates the systems and sets a role whose holdings the test can
 * change. Refresh then goes through FightManager and returns the offers, while Choice reaches the
 * system directly for the full list and the conditions. Options are shared objects, so marks made
 * by position also show in lists returned earlier.
 */
#include <memory>
#include <string>
#include <vector>

#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/SkillChoiceSystem.h"
#include "Game/Table/TableManager.h"
#include "Game/User/UserManager.h"
#include "Support/GameTest.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

using Options = SkillChoiceSystem::OptionList;

/// A battle's skill choice over a table given by the test, with a role that holds what the test gives it.
class SkillChoiceSystemTest : public GameTest {
 protected:
  /// `rows`: lines of "Id\tSkillType\tUnlock\tWeight".
  void Start(std::string_view rows) {
    // The table goes in before the framework starts, and the role is set before any refresh
    // because conditions look at what it holds.
    AddTable("tbbattleskillnew", "Id\tSkillType\tUnlock\tWeight\n" + std::string(rows));
    StartFramework();
    Fight().CreateSystems();
    _role = std::make_shared<StillRole>();
    Fight().SetMainRole(_role);
  }

  static FightManager& Fight() { return FightManager::Instance(); }
  static SkillChoiceSystem& Choice() { return *Fight().SkillChoice(); }
  static const cfg::BattleSkillNew& Row(int id) { return Tables().TbBattleSkillNew[id]; }

  static Options Refresh(int* due = nullptr) {
    // Starts at -1, which is no valid count, so a value that the call failed to write would show.
    int refreshNum = -1;
    Options options = Fight().RefreshCanSelectSkillOptions(refreshNum);
    if (due) {
      *due = refreshNum;
    }
    return options;
  }

  static std::vector<int> Ids(const Options& options) {
    std::vector<int> ids;
    for (const auto& option : options) {
      ids.push_back(option->Id());
    }
    return ids;
  }

  std::shared_ptr<StillRole> _role;
};

constexpr std::string_view kFive =
    "1\tBattleSkill\t\t10\n2\tWeaponSkill\t\t10\n3\tItemSkill\t\t10\n4\tItemSkill\t\t10\n5\tItemSkill\t\t10\n";

TEST_F(SkillChoiceSystemTest, TheFirstChoiceDrawsThreeDifferentSkills) {
  Start(kFive);
  int due = 0;
  const std::vector<int> drawn = Ids(Refresh(&due));
  EXPECT_EQ(due, 3);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[0], drawn[2]);
  EXPECT_NE(drawn[1], drawn[2]);
}

TEST_F(SkillChoiceSystemTest, TwoEligibleSkillsAreBothOfferedInTableOrder) {
  // 1 needs round 3, 3 the absence of 5, and 5 may be held twice at most.
  Start(
      "1\tItemSkill\t1|3\t10\n2\tItemSkill\t\t10\n3\tItemSkill\t6|5\t10\n4\tItemSkill\t2|3\t10\n"
      "5\tItemSkill\t2|2\t10\n");
  // Two copies bring 5 to its limit and also rule out 3, which needs 5 to be absent. 4 has a limit
  // of 3 and is not held, so it stays.
  _role->Hold(Row(5));
  _role->Hold(Row(5));
  int due = 0;
  EXPECT_THAT(Ids(Refresh(&due)), ElementsAre(2, 4));
  // The count is of positions to fill, not of skills found: 3 are due though only 2 could be
  // offered.
  EXPECT_EQ(due, 3);
}

TEST_F(SkillChoiceSystemTest, ZeroWeightsAreTakenInTableOrderOnceNothingElseIsLeft) {
  Start("1\tItemSkill\t\t0\n2\tItemSkill\t\t0\n3\tItemSkill\t\t0\n4\tItemSkill\t\t1000\n");
  // 4 has the only weight above zero and comes first; the zeros then follow in table order, and 3
  // is left out because the three positions are full.
  EXPECT_THAT(Ids(Refresh()), ElementsAre(4, 1, 2));
}

TEST_F(SkillChoiceSystemTest, TheFullListHoldsEveryEligibleSkillInTableOrderAndLeavesTheOffersAlone) {
  // 1 is never offered, 3 needs round 5, 5 the absence of 4, which the role holds.
  Start(
      "1\tCommonSkill\t\t10\n2\tItemSkill\t\t30\n3\tItemSkill\t1|5\t10\n4\tWeaponSkill\t\t0\n5\tItemSkill\t6|4\t10\n"
      "6\tItemSkill\t\t20\n");
  _role->Hold(Row(4));
  const Options offers = Refresh();
  const Options all = Choice().GetAllSkillOptions();
  // 4 is in the list although its weight is 0 and the role holds it: neither makes a skill
  // ineligible without a condition that says so.
  EXPECT_THAT(Ids(all), ElementsAre(2, 4, 6));
  std::vector<int> weights;
  for (const auto& option : all) {
    weights.push_back(option->Weight());
    EXPECT_FALSE(option->IsLock || option->IsSold);
  }
  EXPECT_THAT(weights, ElementsAre(30, 0, 20));
  EXPECT_EQ(Choice().Options(), offers) << "listing draws nothing";
}

TEST_F(SkillChoiceSystemTest, LockedOffersKeepTheirPlaceUntilATakeReleasesEveryLock) {
  Start(kFive);
  const Options first = Refresh();
  Fight().SetSkillOptionLockAt(1, true);
  const Options second = Refresh();
  EXPECT_EQ(second[1], first[1]) << "the locked offer stays where it was, still locked";
  EXPECT_TRUE(second[1]->IsLock);
  // Offers are compared as objects, not by skill id, since a new draw from five rows may bring the
  // same skill back to the same position.
  EXPECT_NE(second[0], first[0]);
  EXPECT_NE(second[2], first[2]);

  // Position 1 is still locked from before, so these two complete the set.
  Fight().SetSkillOptionLockAt(0, true);
  Fight().SetSkillOptionLockAt(2, true);
  int due = -1;
  const Options third = Refresh(&due);
  EXPECT_EQ(due, 0);
  EXPECT_EQ(third, second) << "with every offer locked nothing is due";

  Fight().MackSoldSkillOptionAt(0);
  // Marking an offer as sold does not undo its lock, so the locks are released by a call of their
  // own.
  Fight().UnlockAllSkillOption();
  const Options fourth = Refresh(&due);
  EXPECT_EQ(due, 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(fourth[i], third[i]) << i;
    EXPECT_FALSE(fourth[i]->IsLock || fourth[i]->IsSold) << "new offers are fresh";
  }
}

TEST_F(SkillChoiceSystemTest, ASkillOfferedTwiceIsMarkedAtItsOwnPosition) {
  // 2 may be taken once; once the role holds it only 1 is left to fill the second position. 1 goes once 3 is held.
  Start("1\tItemSkill\t6|3\t10\n2\tItemSkill\t2|1\t10\n3\tCommonSkill\t\t10\n");
  EXPECT_THAT(Ids(Refresh()), ElementsAre(1, 2));
  Fight().SetSkillOptionLockAt(0, true);
  _role->Hold(Row(2));
  // 2 has reached its limit of one, so 1 is drawn again for the second position although it
  // already stands locked in the first.
  const Options twice = Refresh();
  ASSERT_THAT(Ids(twice), ElementsAre(1, 1));

  Fight().SetSkillOptionLockAt(1, true);
  Fight().SetSkillOptionLockAt(0, false);
  Fight().MackSoldSkillOptionAt(1);
  // Both offers are of skill 1, so marks kept by skill id would have shown up on this one too.
  EXPECT_FALSE(twice[0]->IsLock || twice[0]->IsSold);
  EXPECT_TRUE(twice[1]->IsLock && twice[1]->IsSold);

  // Nothing eligible: the due position keeps its taken offer.
  Fight().SetSkillOptionLockAt(0, true);
  // Holding 3 rules out 1, 2 is at its limit and 3 is a CommonSkill, so no row is left to draw.
  _role->Hold(Row(3));
  const Options kept = Refresh();
  EXPECT_EQ(kept[1], twice[1]);
  EXPECT_TRUE(kept[1]->IsSold);
}

TEST_F(SkillChoiceSystemTest, EachKindOfConditionDecidesEligibility) {
  Start("1\tItemSkill\t\t10\n2\tItemSkill\t\t10\n");
  // The cases below are judged against this one state. Kind 1 reads the round, kinds 2, 3 and 6
  // what the role holds, and kind 4 the weapon in the slot: 1710 answers to 171 and not to 181.
  UserManager::Instance().SetChapter(2);
  Fight().SetRound(3);
  _role->Hold(Row(1));
  _role->Hold(Row(1));
  auto weapon = std::make_shared<IdleWeapon>();
  weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(1710));
  _role->PutInSlot(1, weapon);

  struct Case {
    std::string skillType;
    std::string unlock;
    bool eligible;
  };
  // All conditions of a row must hold: "1|2,6|1" fails on its second part because skill 1 is held.
  // Kinds 0 and 8 bar nothing, while a condition without a value, or with a word in place of a
  // number, makes the skill ineligible.
  const std::vector<Case> cases = {
      {"ItemSkill", "", true},
      {"CommonSkill", "", false},
      {"CommonSkill", "0|1", false},
      {"ItemSkill", "1|2", true},  // Round 3 counts as 2 waves done.
      {"ItemSkill", "1|3", false},
      {"ItemSkill", "2|3", true},  // The row's own id, 1, is held twice.
      {"ItemSkill", "2|2", false},
      {"ItemSkill", "3|1", true},
      {"ItemSkill", "3|2", false},
      {"ItemSkill", "4|171", true},
      {"ItemSkill", "4|181", false},
      {"ItemSkill", "6|2", true},
      {"ItemSkill", "6|1", false},
      {"ItemSkill", "7|1", true},
      {"ItemSkill", "7|2", false},
      {"ItemSkill", "0|5,8|9", true},
      {"ItemSkill", "1|2,6|1", false},
      {"ItemSkill", "1|2,,6|1", true},  // Reading stops at the first empty condition.
      {"ItemSkill", "1", false},
      {"ItemSkill", "1|x", false},
      {"ItemSkill", "one|2", false},
      // Nothing is worn, so kind 5 reads the weapon type of the starting equipment, 1.
      {"ItemSkill", "5|1", true},
      {"ItemSkill", "5|2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillType + " " + c.unlock);
    // A copy, so the loaded table stays as it is; it keeps the id 1, which kind 2 counts among the
    // held skills.
    cfg::BattleSkillNew row = Row(1);
    row.SkillType = c.skillType;
    row.Unlock = c.unlock;
    EXPECT_EQ(Choice().CheckCondition(&row), c.eligible);
  }
  EXPECT_FALSE(Choice().CheckCondition(nullptr));
  // Malformed conditions and a null row are turned down quietly, without an error being reported.
  EXPECT_TRUE(TakeErrors().empty());

  Fight().SetRound(1);
  cfg::BattleSkillNew fromRound3 = Row(2);
  // Rounds done are the round less one, but at least 1: round 3 gives 2, round 2 gives 1, and
  // round 1 gives 1 instead of 0.
  fromRound3.Unlock = "1|1";
  EXPECT_TRUE(Choice().CheckCondition(&fromRound3)) << "round 1 counts as 1, like round 2";
}

TEST_F(SkillChoiceSystemTest, TheReleaseEmptiesTheOffersAndEndsTheBattlesCallbacks) {
  Start(kFive);
  Refresh();
  Fight().SetAllSkillAdSuc();
  EXPECT_TRUE(Fight().GetAllSkillAdSuc());
  // Fetched before the release, so callbacks tied to it end with this battle; asking again
  // afterwards gives a new one that is alive.
  const Lifetime life = Fight().SkillChoiceLife();
  EXPECT_TRUE(life.IsAlive());
  Fight().Release();
  EXPECT_TRUE(Choice().Options().empty());
  EXPECT_FALSE(life.IsAlive());
  EXPECT_TRUE(Fight().SkillChoiceLife().IsAlive()) << "the choice may still be asked for, as for a new battle";

  Fight().CreateSystems();
  EXPECT_FALSE(Fight().GetAllSkillAdSuc()) << "the take-all offer is back in the next battle";
}

}  // namespace
}  // namespace velmarsk
