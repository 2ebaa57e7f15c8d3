/*
 * Changes one account's data through the user managers and checks what is stored, what a restart
 * loads, and what a switch of account does to both. Play alters the models, Summary reads them
 * back as one line, and the tests compare that line with kNew or kPlayed. Values put in with Seed
 * come before Start, so that the managers load them. Damaged saves are tried both as unreadable
 * text and as readable values that break a rule.
 */
#include "Core/Event/EventCenter.h"
#include "Game/Common/UIManager.h"
#include "Game/UI/Talent/TalentController.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Game/User/UserChallengeManager.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserMainLevelIdleManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

class UserModelsTest : public PlayerTest {
 protected:
  /// Changes something in every model.
  static void Play() {
    User().SetEnergy(12);
    // Too large for 32 bits, and 30 above the 5000000000 in kPlayed, since the rest of Play spends
    // 30.
    User().SetGoldCoins(5'000'000'030);
    User().SetDiamond(70);
    User().SetChapter(3);
    User().SetIsAdFree(true);
    // 75 experience at level 1 carries over into level 2 with 15 left, so that step takes 60.
    User().SetLevelAndExp(1, 75);
    User().UpdateItem({1040001, 2});
    TalentController::Instance().UnlockTalent(TalentController::kMain);
    UserChallengeManager::Instance().RecordRemainHp(4, 1, 5000);
    *UserMainLevelIdleManager::Instance().GetUserMainLevelIdle(7) = {7, 1, 2, Clock::UnixMilliseconds()};
    // The idle entry above is written straight through its pointer, so it takes this call to store
    // it.
    UserMainLevelIdleManager::Instance().Save();
  }

  static std::string Summary() {
    const UserManager& user = User();
    return fmt::format(
        "level {}+{} energy {} gold {} gems {} chapter {} ad-free {} coins {} attack {} best {} claims {}", user.Level,
        user.Exp, user.Energy(), user.GoldCoins(), user.Diamond(), user.Chapter(), user.IsAdFree(), user.ReviveCoins(),
        UserBuffAttributeManager::Instance().Attack(),
        UserChallengeManager::Instance().GetUserMainLevel(4)->MaxRemainHp,
        UserMainLevelIdleManager::Instance().GetUserMainLevelIdle(7)->AdNum);
  }

  static void LogIn(const std::string& uid) {
    TServerDataLogin login;
    login.gameUid = uid;
    User().UpdateData(login);
  }

  static constexpr std::string_view kNew =
      "level 1+0 energy 20 gold 100 gems 0 chapter 1 ad-free false coins 0 attack 100 best 0 claims 0";
  static constexpr std::string_view kPlayed =
      "level 2+15 energy 17 gold 5000000000 gems 70 chapter 3 ad-free true coins 2 attack 105 best 5000 claims 2";
};

TEST_F(UserModelsTest, KeepsEverythingUnderItsKeyAndInItsForm) {
  Start();
  EXPECT_EQ(Summary(), kNew);
  Play();
  const std::pair<const char*, Preferences::Value> expected[] = {
      {"ENERGY", 17},
      {"ADD_ONE_ENERGY", "1700000000"},
      {"GOLD_NUM", "5000000000"},
      {"DIAMOND_NUM", "70"},
      {"LEVEL", 2},
      {"EXP", 15},
      {"USER_CHAPTER", 3},
      {"USER_IS_AD_FREE", 1},
      {"USER_ITEMS", R"([{"$id":"1","itemId":1040001,"amount":2}])"},
      {"TALENT_TYPE_1", R"({"$id":"1","type":1,"row":1})"},
      {"USER_MAIN_LEVEL", R"([{"$id":"1","TableId":4,"MaxRemainHp":5000,"ReceivedBox":[1,0,0]}])"},
      {"USER_MAIN_LEVEL_IDLE", R"([{"$id":"1","Id":7,"FreeNum":1,"AdNum":2,"LastReceiveTime":1700000000000}])"},
  };
  for (const auto& [key, value] : expected) {
    EXPECT_THAT(Stored(key), Holds(value)) << key;
  }

  ComeBackAfter(1);
  EXPECT_EQ(Summary(), kPlayed);
  // 1700000000 seconds is 22:13:20 UTC, so two more hours cross into the next day and the idle
  // claims start again at 0. Only the end is compared, because energy refills with time.
  ComeBackAfter(2 * 3600);  // Past midnight.
  EXPECT_THAT(Summary(), ::testing::EndsWith("claims 0"));
}

TEST_F(UserModelsTest, UnreadableValuesCountAsMissingAndAreSetAside) {
  const std::vector<std::string> keys = {
      "ENERGY",     "GOLD_NUM",      "DIAMOND_NUM",     "LEVEL",           "EXP",           "USER_CHAPTER",
      "USER_ITEMS", "TALENT_TYPE_1", "USER_IS_AD_FREE", "USER_MAIN_LEVEL", "TALENT_TYPE_2", "USER_MAIN_LEVEL_IDLE"};
  for (const std::string& key : keys) {
    Seed(key, "{oops");
  }
  Start();
  EXPECT_EQ(Summary(), kNew);
  EXPECT_EQ(TakeErrors().size(), keys.size());
  EXPECT_THAT(Stored("USER_ITEMS", "881909813.unreadable"), Holds("{oops"));
}

TEST_F(UserModelsTest, MendsWhatIsOutOfRangeRepeatedOrShortAndKeepsTheRest) {
  Seed("LEVEL", 99);
  Seed("EXP", -5);
  Seed("USER_CHAPTER", 0);
  Seed("ENERGY", 3);
  // The lowest 64-bit value: taking it from the current time would overflow, and the energy must
  // still come out as 3.
  Seed("ADD_ONE_ENERGY", "-9223372036854775808");
  // One more than this row does not fit in an int. It must load as kFinished, while the stored row
  // 2 of the other type gives 3 as the current row.
  Seed("TALENT_TYPE_1", R"({"type":1,"row":2147483647})");
  Seed("TALENT_TYPE_2", R"({"type":2,"row":2})");
  // The text id, the repeated 1040001 and the zero amount go; 777777 and the first 1040001, with
  // its amount of 4, stay. The whole list gives a single error.
  Seed("USER_ITEMS", R"([{"itemId":777777,"amount":1},{"itemId":"x"},{"itemId":1040001,"amount":4},
                         {"itemId":1040001,"amount":9},{"itemId":1070001,"amount":0}])");
  // The first record of level 4 wins, so best is 10, and its box list [7] is capped to 2 and
  // filled up to [2,0,0].
  Seed("USER_MAIN_LEVEL", R"([{"TableId":4,"MaxRemainHp":10,"ReceivedBox":[7]},{"TableId":4,"MaxRemainHp":20}])");
  Start();

  EXPECT_EQ(Summary(),
            "level 6+0 energy 3 gold 100 gems 0 chapter 1 ad-free false coins 4 attack 112 best 10 claims 0");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("USER_ITEMS")));
  EXPECT_THAT(Stored("USER_ITEMS"),
              Holds(R"([{"$id":"1","itemId":777777,"amount":1},{"$id":"2","itemId":1040001,"amount":4}])"));
  EXPECT_THAT(UserChallengeManager::Instance().GetUserMainLevel(4)->ReceivedBox, ElementsAre(2, 0, 0));
  EXPECT_EQ(TalentController::Instance().CurType1Row, TalentController::kFinished);
  EXPECT_EQ(TalentController::Instance().CurType2Row, 3);
}

TEST_F(UserModelsTest, AnotherAccountGetsItsOwnSaveAndNeitherIsHarmed) {
  Seed("GOLD_NUM", "100", "42");
  Start();
  Play();
  RunSeconds(0.2f);  // The refill and a level climb are under way.
  int64_t goldShown = 0;
  std::vector<int> itemsShown;
  User().OnGoldCoinsChange = {this, [&](int64_t gold) { goldShown = gold; }};
  EventCenter::Instance().On<int>(EventId::ITEM_CHANGE, {this, [&](int id) { itemsShown.push_back(id); }});

  LogIn("42");
  EXPECT_EQ(goldShown, 100);
  EXPECT_THAT(itemsShown, ElementsAre(1040001, 1090001));
  RunSeconds(30);
  EXPECT_EQ(Summary(), kNew);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::PlayerLevelUpPop));

  User().SetDiamond(1);
  User().SetEnergy(5);
  RunSeconds(35);  // The first account's point would have come by now.
  EXPECT_THAT(Stored("ENERGY", "42"), Holds(5));
  // About 65 seconds have run since Play. Turning the clock back by 60 leaves about 5, too few for
  // an energy point, so 17 still holds.
  Clock::Shift(-60'000);
  LogIn("881909813");
  EXPECT_EQ(Summary(), kPlayed);
}

TEST_F(UserModelsTest, AnAccountWithNothingStoredTakesOverTheOfflineProgress) {
  // A key that merely ends in the account's number must not count as a save of account 1001.
  Preferences::Instance().Set("velmarsk_ENERGY_BUY_TIMES_1001", 1);  // The device's, not account 1001's.
  Seed("WinChapter", 2);
  Start();
  Play();
  LogIn("1001");
  EXPECT_EQ(Summary(), kPlayed);
  EXPECT_THAT(Stored("WinChapter", "1001"), Holds(2));

  // A change made on 1001 must leave the offline save alone, and once 1001 has a save of its own,
  // logging in must not copy over it again.
  User().SetDiamond(1);
  ComeBackAfter(1);
  EXPECT_EQ(Summary(), kPlayed);
  LogIn("1001");
  EXPECT_EQ(User().Diamond(), 1);
}

}  // namespace
}  // namespace velmarsk
