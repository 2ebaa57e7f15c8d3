/*
 * Tests the rules of the talent tree without its page: which row of each kind comes next, what an
 * unlock costs and announces, and when a red dot is due. Main and extra talents advance
 * separately, and each kind ends at kFinished. Progress is read from the save at Start, so the
 * parameterized test writes its save first and then checks the row that follows from it.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

class TalentControllerTest : public PlayerTest {
 protected:
  TalentControllerTest() { Start(); }

  static TalentController& Talents() { return TalentController::Instance(); }

  static std::vector<int> RedDots() {
    std::vector<int> ids = {10001, 10002, 10003, 20001, 20002};
    std::erase_if(ids, [](int id) { return !Talents().IsShowRedDot(id); });
    return ids;
  }
};

TEST_F(TalentControllerTest, UnlocksEachKindToItsEndAndAppliesEveryBuffOnce) {
  std::vector<std::pair<int, int>> heard;
  const auto hear = [&](const Arguments& unlock) { heard.emplace_back(unlock.Get<int>(0), unlock.Get<int>(1)); };
  EventCenter::Instance().On<Arguments>(EventId::TALENT_UNLOCK, {this, hear});
  User().SetGoldCoins(500);
  // The main kind goes through rows 1, 2 and 3, and the extra kind through rows 1 and 3, since row
  // 2 has no extra talent. The third 2 and the fourth 1 come after the end of their kind and do
  // nothing, so seven calls give five events.
  for (const int kind : {1, 2, 1, 2, 2, 1, 1}) {
    Talents().UnlockTalent(kind);
  }
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{10001, 1}, {10001, 2}, {10002, 1}, {10003, 2}, {10003, 1}}));

  // The second pass looks at the same values after a return to the game. Loading the save must
  // neither charge the gold again nor add the buffs twice.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(User().GoldCoins(), 380);
    EXPECT_EQ(UserBuffAttributeManager::Instance().Attack(), 112);
    EXPECT_EQ(UserBuffAttributeManager::Instance().Hp(), 550);
    EXPECT_EQ(Talents().CurType1Row, TalentController::kFinished);
    EXPECT_EQ(Talents().CurType2Row, TalentController::kFinished);
    ComeBackAfter(1);
  }
}

TEST_F(TalentControllerTest, ADotNeedsTheTurnThePriceAndTheLevel) {
  EXPECT_THAT(RedDots(), ElementsAre(10001));
  Talents().UnlockTalent(TalentController::kMain);
  User().SetDiamond(25);
  EXPECT_THAT(RedDots(), ElementsAre(20001));

  // Gold is now plentiful and both kinds stand at row 3, yet no dot shows at level 1. Level 2
  // together with one item 1040001 brings both.
  User().SetGoldCoins(1000);
  Talents().UnlockTalent(TalentController::kMain);
  Talents().UnlockTalent(TalentController::kExtra);
  EXPECT_THAT(RedDots(), IsEmpty());
  User().Level = 2;
  User().UpdateItem({1040001, 1});
  EXPECT_THAT(RedDots(), ElementsAre(10003, 20002));
}

// A stored row is the last one unlocked, while `mainRow` and `extraRow` are the next ones
// expected.
struct StoredProgress {
  const char* main;
  const char* extra;
  int mainRow;
  int extraRow;
};

void PrintTo(const StoredProgress& stored, std::ostream* out) {
  *out << (stored.main ? stored.main : "nothing stored");
}

// The small table has main rows 1 to 3, and extra talents on rows 1 and 3.
constexpr int kDone = TalentController::kFinished;
// An extra row 1 in the save leads to 3, because row 2 has no extra talent. The row 2147483647 is
// the largest int, so simply adding 1 to find the next row would overflow.
constexpr StoredProgress kStoredProgress[] = {
    {nullptr, nullptr, 1, 1},
    {R"({"type":1,"row":2})", R"({"type":2,"row":1})", 3, 3},
    {R"({"type":1,"row":3})", R"({"type":2,"row":3})", kDone, kDone},
    // From a longer tree, or damaged: past the end is finished, before the start is nothing yet.
    {R"({"type":1,"row":7})", R"({"type":2,"row":2147483647})", kDone, kDone},
    {R"({"type":1,"row":0})", R"({"type":2,"row":-4})", 1, 1},
};

class StoredTalentTest : public PlayerTest, public ::testing::WithParamInterface<StoredProgress> {};

TEST_P(StoredTalentTest, TheSaveGivesTheNextRowOfEachKindAndAFinishedKindStaysFinished) {
  const StoredProgress& stored = GetParam();
  if (stored.main) {
    Seed("TALENT_TYPE_1", stored.main);
    Seed("TALENT_TYPE_2", stored.extra);
  }
  Start();
  TalentController& talents = TalentController::Instance();
  EXPECT_EQ(talents.CurType1Row, stored.mainRow);
  EXPECT_EQ(talents.CurType2Row, stored.extraRow);

  int heard = 0;
  EventCenter::Instance().On<Arguments>(EventId::TALENT_UNLOCK, {this, [&](const Arguments&) { ++heard; }});
  const int64_t gold = User().GoldCoins();
  talents.UnlockTalent(TalentController::kMain);
  talents.UnlockTalent(TalentController::kExtra);
  // Each comparison counts as 0 or 1: a kind with a row left gives one event, a finished kind
  // none.
  EXPECT_EQ(heard, (stored.mainRow != kDone) + (stored.extraRow != kDone));
  EXPECT_EQ(User().GoldCoins() < gold, stored.mainRow != kDone);
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredTalentTest, ::testing::ValuesIn(kStoredProgress));

}  // namespace
}  // namespace velmarsk
