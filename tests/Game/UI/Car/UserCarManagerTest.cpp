/*
 * Checks how the player's cars are saved, mended on loading, and turned into skins, attribute
 * gains and red dots, using two cars and two skills set up as tables. The tables go in before the
 * framework starts, and the cars are loaded after it. Tests then change a car directly or plant
 * damaged JSON in storage, and read back the live objects or the stored text. The last test adds
 * no tables of its own and checks the skills that the cars there list.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Game/Common/UIManager.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Car/CommonCarSkillPopBase.h"
#include "Game/UI/Car/Data/UserCarManager.h"
#include "Game/UI/Car/ItemCarSkill.h"
#include "Game/UI/Car/ItemCarSkillBase.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"
#include "Support/GameTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;
using ::testing::Not;
using ::testing::Optional;

class UserCarManagerTest : public GameTest {
 protected:
  static constexpr int kGun = 11;
  static constexpr int kEngine = 12;

  UserCarManagerTest() {
    // Car 1 has no skills and a single model name. Car 2's names are matched by PartType, counted
    // from 0: the body comes first, the gun's 1 gives the second name and the engine's 2 the
    // third.
    AddTable("tbcar", "Id\tSkill\tModelGroup\n1\t\tplain\n2\t11|12\tbody|gun|engine");
    // The engine's Lvatt holds two groups for three levels, as the empty piece between the
    // semicolons takes no level. Gains add up over the levels, so attribute 2004 is 10 at level 1,
    // 10 + 20 = 30 at level 2 and still 30 at level 3.
    AddTable("tbcarskill",
             "ID\tMaxlv\tLvcost\tLvatt\tAddWeapon\tPartType\n"
             "11\t1\t10\t2004|1\t77\t1\n"
             "12\t3\t10|20|30\t2005|5,2004|10;;2004|20\t0\t2");
    AddTable("tbbattleattribute", "Id\tValueType\n2004\t1\n2005\t1");
    AddTable("tbdataconfig", "Id\tValue\n1106\t100|1,300|2,600|3");
    StartFramework();
    Cars().Load();
  }

  static UserCarManager& Cars() { return UserCarManager::Instance(); }
  static UserCar& Car() { return *Cars().FindCar(2); }
  static void Store(std::string_view key, std::string_view text) { LocalStorage::SetStorage(key, text, kPerUser); }
  static std::string Stored(std::string_view key) { return LocalStorage::GetOr<std::string>(key, kPerUser, ""); }
};

TEST_F(UserCarManagerTest, ProgressOutlastsARestartAndStaysWithItsAccount) {
  EXPECT_EQ(Stored("USER_CAR"), R"([{"$id":"1","CarId":1,"MaxDistance":0,"DistanceReward":[0,0,0],"CurAdCount":0},)"
                                R"({"$id":"2","CarId":2,"MaxDistance":0,"DistanceReward":[0,0,0],"CurAdCount":0}])");
  EXPECT_EQ(Stored("USER_CAR_SKILL") + Stored("USER_CAR_PLAY"), "");
  Car().SetMaxDistance(120);
  Car().AddCarAdCount();
  Car().GetOrAddSkill(kGun)->SetLevel(1);
  UserCarSkill::Save();
  Cars().UserCarPlay.CurCarId = 1;
  Cars().UserCarPlay.Save();
  // Loads before reading, so the values come from the storage of the account now set and not from
  // what the test left in memory.
  const auto progress = [] {
    Cars().Load();
    return std::vector{Car().MaxDistance, Car().DistanceReward[0], Car().CurAdCount, Car().UserMainWeaponId(),
                       Cars().UserCarPlay.CurCarId};
  };

  // The other account sees fresh cars, with car 2 in use by default. The restart brings the first
  // account back: 120 has passed the mark at 100, so box 0 reads 1, and weapon 77 comes from the
  // learnt gun.
  UserManager::Instance().UID = "other";
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0, 0, 2));
  Restart();
  StartFramework();
  EXPECT_THAT(progress(), ElementsAre(120, 1, 1, 77, 1));
}

TEST_F(UserCarManagerTest, ADamagedSaveIsMendedAndOnlyASkillOfNoCarIsDropped) {
  Store("USER_CAR_PLAY", R"({"CurCarId":40})");
  // Car 2's first record wins over its second, which is why the ad count stays 3. The distance of
  // -4 becomes 0, and the single reward flag 9 is cut to 2 and padded with zeros to three boxes.
  // Car 40 has no row and can't be used, but its record stays in storage.
  Store("USER_CAR", R"([{"CarId":2,"MaxDistance":-4,"DistanceReward":[9],"CurAdCount":3}, {"CarId":2},
                        {"CarId":"?"}, {"CarId":40,"MaxDistance":4040}])");
  // Skill 90 has no row yet is kept as it stands, level 99 comes down to the engine's top of 3,
  // and the second engine record is dropped. Car 41 has neither a row nor a saved record, so its
  // skill goes.
  Store("USER_CAR_SKILL", R"([{"CarId":2,"SkillId":90,"Level":5}, {"CarId":2,"SkillId":12,"Level":99},
                              {"CarId":2,"SkillId":12,"Level":1}, {"CarId":41,"SkillId":11,"Level":1}])");
  Cars().Load();
  TakeErrors();

  EXPECT_EQ(Cars().UserCarPlay.CurCarId, 2);
  EXPECT_EQ(Car().MaxDistance, 0);
  EXPECT_EQ(Car().CurAdCount, 3);
  EXPECT_THAT(Car().DistanceReward, ElementsAre(2, 0, 0));
  EXPECT_EQ(Car().UserMainWeaponId(), 0);
  EXPECT_THAT(Cars().GetCarSkinNames(2, false), Optional(ElementsAre("body", "", "engine")));
  EXPECT_FALSE(Cars().GetCarSkinNames(40, false));
  UserCarSkill::Save();
  EXPECT_THAT(Stored("USER_CAR"), HasSubstr("4040"));
  EXPECT_THAT(Stored("USER_CAR_SKILL"),
              AllOf(HasSubstr(R"("SkillId":90,"Level":5)"), HasSubstr(R"("SkillId":12,"Level":3)"),
                    Not(HasSubstr(R"("CarId":41)")), Not(HasSubstr(R"("SkillId":12,"Level":1)"))));
}

TEST_F(UserCarManagerTest, ANewBestReachesItsBoxesAndTellsTheOldBest) {
  std::vector<int> heard;
  EventCenter::Instance().On<int>(EventId::MAX_DISTANCE_CHANGE, {this, [&](int old) { heard.push_back(old); }});
  Car().SetMaxDistance(299);
  EXPECT_THAT(Car().DistanceReward, ElementsAre(1, 0, 0));
  Car().DistanceReward[0] = UserCar::kBoxClaimed;
  // A distance equal to a mark reaches it, so 600 opens the third box. The box already claimed
  // must keep its 2, or its reward would be on offer again.
  Car().SetMaxDistance(600);
  EXPECT_THAT(Car().DistanceReward, ElementsAre(2, 1, 1));
  EXPECT_THAT(heard, ElementsAre(0, 299));
}

TEST_F(UserCarManagerTest, LearntSkillsAddUpAndDressTheCar) {
  const UserCarSkillPtr gun = Car().GetOrAddSkill(kGun);
  const UserCarSkillPtr engine = Car().GetOrAddSkill(kEngine);
  const auto power = [] { return Car().GetMergeSkillAttributeData()[AttributeCode::CarMotoPower].AttrValue; };
  EXPECT_TRUE(Car().GetMergeSkillAttributeData().empty());
  EXPECT_THAT(Cars().GetCarSkinNames(2, false), Optional(ElementsAre("body", "", "")));
  // Passing true shows the gun's part though the gun is unlearnt, but not the engine's.
  EXPECT_THAT(Cars().GetCarSkinNames(2, true), Optional(ElementsAre("body", "gun", "")));
  EXPECT_THAT(Cars().GetCarSkinNames(1, true), Optional(ElementsAre("plain")));

  engine->SetLevel(1);
  EXPECT_EQ(power(), 10);
  engine->SetLevel(2);
  gun->SetLevel(1);
  EXPECT_EQ(power(), 31);
  engine->SetLevel(3);  // Beyond the last group of gains.
  EXPECT_EQ(power(), 31);
  EXPECT_THAT(Cars().GetCarSkinNames(2, false), Optional(ElementsAre("body", "gun", "engine")));
}

TEST_F(UserCarManagerTest, TheUpgradeDotFollowsPartsAndLevels) {
  UserItemManager& bag = UserItemManager::Instance();
  const auto isLit = [] { return RedDotManager::Instance().GetKeyState("CarSkillUpgrade"); };
  // Sends the event after the level is set, so a listener reads the new level. FindSkill has to
  // find a record, and this test adds none itself: the check that first lights the dot fills them
  // in.
  const auto raise = [](int skillId, int level) {
    Car().FindSkill(skillId)->SetLevel(level);
    EventCenter::Instance().Emit<UserCarSkillPtr>(EventId::USER_CAR_SKILL_CHANGE, Car().FindSkill(skillId));
  };
  bag.SetCarSkillCurrency(10);
  const Ref<GameObject> tab = Spawn(R"(<RedDotChecker RedDotKey="CarSkillUpgrade"/>)");
  RunFrames();
  EXPECT_TRUE(isLit());

  tab->SetActive(false);
  raise(kGun, 1);
  raise(kEngine, 1);
  // The gun is at its only level and the engine's second costs 20, more than the 10 held. Raising
  // the currency below lights the dot with no skill event sent.
  EXPECT_FALSE(isLit());
  bag.SetCarSkillCurrency(999);
  EXPECT_TRUE(isLit());
  raise(kEngine, 3);
  EXPECT_FALSE(isLit());
}

TEST_F(UserCarManagerTest, TheUpgradeDotJudgesACarsOwnRecordsAndFillsInOnlyACarThatHasNone) {
  // Car 2 has a record of its engine alone, at the top; car 1's row lists no skills.
  Car().GetOrAddSkill(kEngine)->SetLevel(3);
  // The gun's first level costs 10, so the dot would light if the check added the missing gun
  // record.
  UserItemManager::Instance().SetCarSkillCurrency(999);
  Spawn(R"(<RedDotChecker RedDotKey="CarSkillUpgrade"/>)");
  RunFrames();
  EXPECT_FALSE(RedDotManager::Instance().GetKeyState("CarSkillUpgrade"));
  EXPECT_EQ(Car().Skills.size(), 1u);
}

TEST_F(UserCarManagerTest, TheSkillCellsDotGoesOutAfterTheLastAffordableLevelAndStaysOutAtTheTop) {
  UserItemManager& bag = UserItemManager::Instance();
  RedDotManager& dots = RedDotManager::Instance();
  const UserCarSkillPtr engine = Car().GetOrAddSkill(kEngine);
  Car().GetOrAddSkill(kGun)->SetLevel(1);  // At its top, so only the engine counts.
  Spawn(R"(<RedDotChecker RedDotKey="CarSkillUpgrade"/>)");
  const Ref<GameObject> cellObject = Spawn(R"(<Use template="Prefab/UI/CarUI/ItemCarSkill"/>)");
  ItemCarSkill& cell = *cellObject->GetComponent<ItemCarSkillBase>()->UILogic<ItemCarSkill>();
  bag.SetCarSkillCurrency(25);
  cell.Init(engine);
  RunFrames();
  // Buys one level through the popup, which is given the same record as the cell. The frames let
  // it open before its button is called, and close before the dots are read.
  const auto upgrade = [&] {
    UIManager::Instance().OpenUI(UIDataInfo::CommonCarSkillPop, {engine});
    RunFrames(4);
    Screen::Single("CommonCarSkillPop")->GetComponent<CommonCarSkillPopBase>()->OnLevelUp();
    UIManager::Instance().CloseUI(UIDataInfo::CommonCarSkillPop);
    RunFrames(2);
  };
  const auto lit = [&] {
    return std::pair(dots.GetKeyState(cell.GetRedDotKey()), dots.GetKeyState("CarSkillUpgrade"));
  };
  EXPECT_EQ(lit(), std::pair(true, true));

  // 10 paid: the 15 left would pay for the level just bought, but not for the next one at 20.
  upgrade();
  EXPECT_EQ(engine->Level(), 1);
  EXPECT_EQ(lit(), std::pair(false, false));

  bag.SetCarSkillCurrency(999);
  EXPECT_EQ(lit(), std::pair(true, true));
  upgrade();
  upgrade();
  EXPECT_EQ(engine->Level(), 3);
  EXPECT_TRUE(cellObject->Find("GroupMax")->IsActiveSelf());
  EXPECT_EQ(lit().first, false) << "no dot at the top level, however much is held";
  bag.SetCarSkillCurrency(5000);
  EXPECT_EQ(lit().first, false);
}

using PackCarsTest = GameTest;

TEST_F(PackCarsTest, EverySkillHasAPriceForEachLevelAndDoesSomething) {
  StartFramework();
  for (const cfg::Car& car : Tables().TBCar.DataList()) {
    for (const int skillId : GameTool::ConvertStringTo1DArray1(car.Skill)) {
      SCOPED_TRACE(skillId);
      const cfg::CarSkill& row = Tables().TBCarSkill[skillId];
      EXPECT_EQ(std::ssize(GameTool::ConvertStringTo1DArray1(row.Lvcost)), row.Maxlv);
      // Built straight at the top level, so the gains of each level count. A skill without gains
      // has to name a weapon that has a row.
      const UserCarSkill learnt({car.Id, skillId, row.Maxlv});
      EXPECT_TRUE(!learnt.AttributeDataMap.empty() || Tables().TbBattleWeaponNew.GetOrDefault(row.AddWeapon));
    }
  }
}

}  // namespace
}  // namespace velmarsk
