/*
 * Checks how a weapon's numbers are read from its table row, changed by modifiers, and collected
 * per weapon group from lobby skills, battle skills and buffs. The fixture constructors lay down
 * small tables, each test may add stored player values, and Start() then comes before anything
 * reads them. WeaponAttributeTest covers a single weapon. WeaponGroupAttrDataTest adds the skill
 * and trigger tables on top of the same weapon rows and compares a group's modifier list as short
 * texts.
 */
#include <functional>

#include "Engine/Base/Random.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Table/TableManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;
using namespace FightConst;

/// Weapon 1 sets every column; 2 spells every kind wrongly; 3 carries its owner; 4 and 5 are malformed.
class WeaponAttributeTest : public PlayerTest {
 protected:
  // Rows are tab-separated and may stop early, which leaves the remaining columns empty. Weapon 4
  // is malformed because its ShotAngel holds the single number 30 where weapon 1 has the pair
  // 15|90. Weapon 5 is malformed because its bullet 77 has no row.
  WeaponAttributeTest() {
    AddTable("tbbattlebulletnew", "Id\tHitEffect\n5\tHit_Burn");
    AddTable(
        "tbbattleweaponnew",
        "WeaponId\tGroup\tTriggerType\tIsActiveTrigger\tDmgRange\tWeaponType\tShotType\tUnitType\tUnitPara\t"
        "TargetType\tTargetNum\tOffsetType\tAttDmg\tAttAtkSec\tAttDmgSec\tAttShotTimes\tShotCD\tAttShotNum\t"
        "ShotAngel\tAttBulletSize\tAttBulletSpd\tAttRebTimes\tAttRebDmg\tAttPenTimes\tAttPenDmg\tAttLife\tAttBlock\t"
        "AttAttraction\tWeaponLife\tMergeID\n"
        "1\t1110\tScreenRange\t1\t600\tPosCreate\tBessel\tBullet\t5\tEnemyRandom\tEveryBulletEnemy\tOffsetSquare\t"
        "15000\t1500\t250\t2\t100\t3\t15|90\t12000\t700\t1\t5000\t2\t8000\t3000\t1\t40\t6000\t9\n"
        "2\t7\tSideways\t0\t0\tLaser\tZigzag\tMonster\t99\tNobody\tAll\tOffsetMaybe\n"
        "3\t7\tNoTrigger\t0\t0\tShotRay\tLineBack\tSelf\t99\tFacingAngle\tNoTarget\tOffsetNone\n"
        "4\t7\t\t0\t0\t\t\tMonster\t0\t\t\t\t0\t0\t0\t0\t0\t0\t30\n"
        "5\t7\t\t0\t0\t\t\tBullet\t77");
    // ValueType divides a modifier before it is applied, so 1000 turns milliseconds into seconds
    // and 10000 turns ten-thousandths into a ratio. Code 1040 has no row here, yet a weapon's
    // default can still be asked for it.
    AddTable("tbbattleattribute",
             "Id\tCalculateType\tValueType\n1003\tadd\t1\n1007\tadd\t1\n1008\tadd\t10000\n1011\tadd\t1000\n"
             "1039\tmul\t10000\n1012\tadd\t1\n1013\tadd\t10000\n1014\tadd\t1\n1015\tadd\t10000\n1016\tadd\t1000\n"
             "1017\tadd\t1\n1018\tadd\t1000\n1028\tadd\t10000\n1029\tadd\t10000\n1034\tadd\t1\n1035\tadd\t10000\n"
             "1036\tadd\t1\n1037\tadd\t10000\n1038\tsub\t1\n1041\tadd\t1");
  }
};

TEST_F(WeaponAttributeTest, ReadsItsRowAndKeepsTheDefaultOfAnUnknownKind) {
  Start();
  // The row holds integers that are scaled on reading: AttDmg 15000 becomes a ratio of 1.5,
  // AttAtkSec 1500 becomes 1.5 seconds, and AttBulletSize 12000 becomes 1.2. ShotAngel 15|90
  // splits into the interval and the maximum. Range and bullet speed are taken as they stand.
  const WeaponAttribute full(1);
  EXPECT_EQ(full.WeaponGroupId, 1110);
  EXPECT_TRUE(full.IsMainWeapon());
  EXPECT_EQ(full.MergeWeaponId, 9);
  EXPECT_EQ(full.TriggerType, WeaponTriggerTypeEnum::ScreenRange);
  EXPECT_EQ(full.WeaponType, WeaponTypeEnum::PosCreate);
  EXPECT_EQ(full.WeaponMoveType, WeaponMoveTypeEnum::BezierCurve);
  EXPECT_EQ(full.UnitType, UnitTypeEnum::Bullet);
  EXPECT_EQ(full.TargetType, TargetTypeEnum::RandomEnemy);
  EXPECT_EQ(full.TargetNumberType, TargetNumberTypeEnum::EveryBulletEnemy);
  EXPECT_EQ(full.OffsetType, OffsetTypeEnum::OffsetSquare);
  EXPECT_EQ(full.BulletHitEffect, "Hit_Burn");
  EXPECT_TRUE(full.IsActivityTrigger);
  EXPECT_THAT((std::vector{full.WeaponRange, full.DamageRatio, full.WeaponCd, full.DmgInterval, full.ShootInterval,
                           full.ShotAngelInterval, full.ShotMaxAngel, full.BulletSize, full.BulletSpd, full.BoundDmg,
                           full.PenDmg, full.BulletLife, full.WeaponLife}),
              ElementsAre(600, 1.5f, 1.5f, 0.25f, 0.1f, 15, 90, 1.2f, 700, 0.5f, 0.8f, 3, 6));
  EXPECT_THAT(
      (std::vector{full.ShotTimes, full.ShotNumber, full.MaxBoundTime, full.PenTimes, full.Block, full.PullSpeed}),
      ElementsAre(2, 3, 1, 2, 1, 40));

  // Weapons 2 and 3 have 99 in UnitPara, which has no bullet row. A lookup would therefore throw
  // as it does for weapon 5, so reaching the default hit effect proves that none was made.
  const WeaponAttribute misspelt(2);
  EXPECT_EQ(misspelt.TriggerType, WeaponTriggerTypeEnum::AttackRange);
  EXPECT_EQ(misspelt.WeaponType, WeaponTypeEnum::ShotCommon);
  EXPECT_EQ(misspelt.WeaponMoveType, WeaponMoveTypeEnum::None);
  EXPECT_EQ(misspelt.TargetType, TargetTypeEnum::Self);
  EXPECT_EQ(misspelt.TargetNumberType, TargetNumberTypeEnum::Single);
  EXPECT_EQ(misspelt.OffsetType, OffsetTypeEnum::OffsetNone);
  // An empty ShotAngel is valid and means no interval within a full circle, whereas a lone number
  // is an error.
  EXPECT_EQ(misspelt.ShotAngelInterval, 0);
  EXPECT_EQ(misspelt.ShotMaxAngel, 360);
  // Neither fires a bullet, so neither looks its bullet up.
  EXPECT_EQ(misspelt.BulletHitEffect, "Bullet_role_skillHit_1003");
  EXPECT_EQ(WeaponAttribute(3).BulletHitEffect, "Bullet_role_skillHit_1003");
  EXPECT_FALSE(misspelt.IsMainWeapon());
}

// Construction throws instead of leaving a half-filled weapon, and the message names the table and
// the id to look for. For weapon 5 these are the bullet table and bullet 77, not the weapon's own
// row.
TEST_F(WeaponAttributeTest, AWeaponThatCannotBeReadIsNotMade) {
  Start();
  EXPECT_THAT(ErrorOf([] { WeaponAttribute(404); }), AllOf(HasSubstr("TbBattleWeaponNew"), HasSubstr("404")));
  EXPECT_THAT(ErrorOf([] { WeaponAttribute(4); }), AllOf(HasSubstr("TbBattleWeaponNew"), HasSubstr("4")));
  EXPECT_THAT(ErrorOf([] { WeaponAttribute(5); }), AllOf(HasSubstr("TbBattleBulletNew"), HasSubstr("77")));
}

TEST_F(WeaponAttributeTest, AttackAndCriticalHits) {
  Start();
  WeaponAttribute weapon(1);
  // The row's DamageRatio scales the attack: 33 * 1.5 = 49.5.
  weapon.UpdateOriginAttackValue(33);
  EXPECT_EQ(weapon.GetAttackValue(), 50);  // 49.5 rounded up

  // IsRandomCritical adds its argument to CriticalRate, and the sum counts in ten-thousandths.
  // 4000 + 6000 = 10000 makes every draw critical, while 4000 + 1000 = 5000 gives about 100 of
  // 200. The bounds of 40 and 160 lie more than eight standard deviations from that mean, so
  // chance will practically never fail the test.
  const auto criticals = [&](float otherRate) {
    int count = 0;
    for (int draw = 0; draw < 200; ++draw) {
      count += weapon.IsRandomCritical(otherRate) ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(criticals(0), 0);
  weapon.CriticalRate = 4000;
  EXPECT_EQ(criticals(6000), 200);
  const int some = criticals(1000);
  EXPECT_GT(some, 40);
  EXPECT_LT(some, 160);
}

// The same modifier is applied twice on purpose. Each update starts again from the table row, so
// ShotNumber goes 3 + 2 = 5 and stays 5 instead of reaching 7. Callers must therefore pass the
// whole sum for a code, not an increment.
TEST_F(WeaponAttributeTest, EachModifierSetsItsFieldAfreshFromTheRow) {
  Start();
  using Field = std::function<float(const WeaponAttribute&)>;
  struct Case {
    int code;
    float value;
    Field field;
    float expected;
  };
  // Wraps a pointer to an int or a float member in one function type, so that fields of both kinds
  // fit in the same list.
  const auto of = [](auto member) { return Field([member](const WeaponAttribute& w) { return float(w.*member); }); };
  // Expected values follow from weapon 1 and the attribute rows. For 1011, 1.5 + (-500 / 1000) =
  // 1; for 1039, 1.5 * (1 + 5000 / 10000) = 2.25; for 1038, which subtracts, 1 - 1 = 0.
  // IncreaseValue drops the fraction of 12.7.
  const std::vector<Case> cases = {
      {1007, 12.7f, of(&WeaponAttribute::IncreaseValue), 12},
      {1008, 2500, of(&WeaponAttribute::IncreasePercentageValue), 0.25f},
      {1011, -500, of(&WeaponAttribute::WeaponCd), 1},
      {1039, 5000, of(&WeaponAttribute::WeaponCd), 2.25f},
      {1012, 2, of(&WeaponAttribute::ShotNumber), 5},
      {1013, 3000, of(&WeaponAttribute::BulletSize), 1.5f},
      {1014, 100, of(&WeaponAttribute::BulletSpd), 800},
      {1015, 5000, of(&WeaponAttribute::DamageRatio), 2},
      {1016, 250, of(&WeaponAttribute::DmgInterval), 0.5f},
      {1017, 1, of(&WeaponAttribute::ShotTimes), 3},
      {1018, 1000, of(&WeaponAttribute::BulletLife), 4},
      {1028, 300, of(&WeaponAttribute::CriticalRate), 300},  // Not divided, unlike the others.
      {1029, 5000, of(&WeaponAttribute::CriticalDamagePercentage), 0.5f},
      {1034, 2, of(&WeaponAttribute::MaxBoundTime), 3},
      {1035, 1000, of(&WeaponAttribute::BoundDmg), 0.6f},
      {1036, 1, of(&WeaponAttribute::PenTimes), 3},
      {1037, 1000, of(&WeaponAttribute::PenDmg), 0.9f},
      {1038, 1, of(&WeaponAttribute::Block), 0},
      {1041, 50, of(&WeaponAttribute::WeaponRange), 650},
  };
  for (const Case& test : cases) {
    // A new weapon for each code keeps results apart, since 1011 and 1039 both write WeaponCd.
    WeaponAttribute weapon(1);
    const SkillAttributeData modifier(static_cast<AttributeCode>(test.code), test.value);
    weapon.UpdateWeaponByAttributeData(modifier);
    weapon.UpdateWeaponByAttributeData(modifier);
    EXPECT_FLOAT_EQ(test.field(weapon), test.expected) << test.code;
  }

  WeaponAttribute weapon(1);
  weapon.UpdateWeaponByAttributeData(SkillAttributeData(AttributeCode::Health, 500));
  EXPECT_EQ(weapon.DamageRatio, 1.5f) << "health is no weapon's";
  EXPECT_EQ(weapon.WeaponCd, 1.5f);
}

TEST_F(WeaponAttributeTest, DefaultsAreTheRowsValuesInTheUnitsThatWeaponsUse) {
  Start();
  // Defaults are found by code and weapon id without building a weapon. Codes 1011 and 1039 share
  // the cooldown, and 1016 and 1040 share the damage interval. Codes 1008 and 1003 have no column
  // in the weapon row and give 0.
  const std::vector<std::pair<int, float>> cases = {
      {1011, 1.5f},  {1039, 1.5f},  {1012, 3}, {1013, 1.2f}, {1014, 700}, {1015, 1.5f},
      {1016, 0.25f}, {1040, 0.25f}, {1017, 2}, {1018, 3},    {1034, 1},   {1035, 0.5f},
      {1036, 2},     {1037, 0.8f},  {1038, 1}, {1041, 600},  {1008, 0},   {1003, 0},
  };
  for (const auto& [code, expected] : cases) {
    EXPECT_FLOAT_EQ(WeaponAttribute::GetWeaponDefaultAttribute(code, 1), expected) << code;
  }
  EXPECT_THAT(ErrorOf([] { WeaponAttribute::GetWeaponDefaultAttribute(1012, 404); }), HasSubstr("404"));
}

TEST_F(WeaponAttributeTest, ThePlayersLevelIsStoredPerSkill) {
  // Levels are stored under the skill id and seeded before Start(). An id with nothing stored,
  // including -1, reads as level 0, which means not bought.
  Seed("PLAYER_SKILL_LEVEL_2", 4);
  Seed("PLAYER_SKILL_LEVEL_5", 1);
  Start();
  const auto level = [](int id) { return WeaponAttribute::GetPlayerWeaponSkillLevel(PlayerWeaponSkillId{id}); };
  EXPECT_THAT((std::vector{level(-1), level(1), level(2), level(5), level(6)}), ElementsAre(0, 0, 4, 1, 0));
}

/// Lobby skills 1 and 2 both strengthen group 131, and 3 group 1111. Prices for three levels.
class WeaponGroupAttrDataTest : public WeaponAttributeTest {
 protected:
  WeaponGroupAttrDataTest() {
    AddTable("tbdataconfig", "Id\tValue\n503\t100101|60\n540\t3000|6000|9000\n1010\t1|10,1|20,1|30\n1011\t1");
    // In UpgradeAttribute, commas separate levels and bars separate the values that belong to the
    // codes in ShowAttribute. Skill 1 at level 2 reads 1000|1 against 1015|1012, giving 1015:1000
    // and 1012:1.
    AddTable("tbplayerweaponskill",
             "Id\tWeaponGroup\tShowAttribute\tUpgradeAttribute\n"
             "1\t131\t1015|1012\t500|0,1000|1,1500|1\n"
             "2\t131\t1013\t100,200,300\n"
             "3\t1111\t1012\t1,2,3");
    // In Attributes, commas separate modifiers, and one modifier is a code and value with an
    // optional second pair. 1015|500|1013|50 is thus a single entry that carries an extra.
    AddTable("tbbattleskillnew",
             "Id\tAttributes\tTriggerID\n"
             "1\t1015|500|1013|50,1012|1\t10|11|10\n"
             "2\t1015|300|1013|20,1013|200\t12|13|14|15|99\n"
             "3\t1012|1\t\n"
             "4\t1012\t\n"
             "5\t\t16");
    // A trigger whose Id equals its Group is a base, and one whose Id differs upgrades the base
    // with the Id of its Group. So 12 upgrades 10, 13 and 14 upgrade 11, and 15 finds no base 20.
    // BuffID holds a buff and its initial layers.
    AddTable("tbbattleskilltriggernew",
             "Id\tGroup\tTriggerType\tTriggerPara\tTargetType\tEventType\tEventPara\tBuffID\n"
             "10\t10\tChances\t1000\tEnemy\tWeapon\t1220\t7|2\n"
             "11\t11\tMonsterType\t1|2\tSelf\tBeatBack\t0\t\n"
             "12\t10\tChances\t500\t\t\t5\t\n"
             "13\t11\tMonsterType\t2|3\t\t\t0\t\n"
             "14\t11\tTimeInterval\t9\t\t\t4\t\n"
             "15\t20\tChances\t100\t\t\t1\t\n"
             "16\t16\tTimes\t3\tEnemy\t\t0\t7");
  }

  /// "code:value" of each modifier, with "+code:value" for a second one.
  static std::vector<std::string> Modifiers(const WeaponGroupAttrData& group) {
    std::vector<std::string> texts;
    for (const SkillAttributeData& modifier : group.SkillAttributeDataList) {
      texts.push_back(fmt::format("{}:{}", static_cast<int>(modifier.AttrCode), modifier.AttrValue));
      // An extra of value 0 is treated as absent, so the text does not tell the two apart.
      if (modifier.ExtraAttrValue != 0) {
        texts.back() += fmt::format("+{}:{}", static_cast<int>(modifier.ExtraAttrCode), modifier.ExtraAttrValue);
      }
    }
    return texts;
  }
};

TEST_F(WeaponGroupAttrDataTest, AGroupTakesItsLobbySkillAtTheStoredLevel) {
  struct Case {
    int group;
    int level1;
    int level2;
    std::vector<std::string> expected;
  };
  // Levels count from 1 and 0 yields no modifiers. With three levels in the table, a stored 9
  // takes the third. Group 1111 expects nothing even though skill 3 names it and is stored at
  // level 2.
  const std::vector<Case> cases = {
      {131, 0, 3, {}},  // The first row of the group decides, and it was never bought.
      {131, 2, 0, {"1015:1000", "1012:1"}},
      {131, 9, 0, {"1015:1500", "1012:1"}},  // Beyond the end counts as the end.
      {122, 2, 1, {"1013:100"}},             // Always the second skill, whatever its group.
      {1111, 3, 3, {}},
      {999, 3, 3, {}},
  };
  for (const Case& test : cases) {
    Seed("PLAYER_SKILL_LEVEL_1", test.level1);
    Seed("PLAYER_SKILL_LEVEL_2", test.level2);
    Seed("PLAYER_SKILL_LEVEL_3", 2);
    Start();
    WeaponGroupAttrData group(test.group);
    group.InitOutsiderData();
    EXPECT_EQ(Modifiers(group), test.expected) << test.group << " " << test.level1;
    Restart();
  }
}

TEST_F(WeaponGroupAttrDataTest, SkillsAddUpPerCodeAndUpgradeTheirBaseTriggers) {
  Start();
  const cfg::TbBattleSkillNew& skills = Tables().TbBattleSkillNew;
  WeaponGroupAttrData group(131);
  group.UpdateData(skills[1]);
  EXPECT_THAT(Modifiers(group), ElementsAre("1015:500+1013:50", "1012:1"));
  ASSERT_EQ(group.EventTriggerList.size(), 2) << "a base trigger named twice is added once";
  EXPECT_TRUE(group.IsChangedEventList);
  const EventTrigger& chance = group.EventTriggerList[0];
  EXPECT_EQ(chance.TriggerType, EventAndBuffTriggerTypeEnum::Chance);
  EXPECT_EQ(chance.TargetType, EventAndBuffTriggerTargetTypeEnum::Enemy);
  EXPECT_EQ(chance.EventType, EventTypeEnum::TriggerWeapon);
  EXPECT_EQ(chance.BuffId, 7);
  EXPECT_EQ(chance.InitLayer, 2);

  // Entries merge by their main code, and the extra is summed alongside: 500 + 300 = 800 and 50 +
  // 20 = 70. The separate 1013|200 gets its own entry, because the 1013 inside the first one is
  // only an extra.
  group.UpdateData(skills[2]);
  EXPECT_THAT(Modifiers(group), ElementsAre("1015:800+1013:70", "1012:1", "1013:200"));
  // A chance upgrade adds both numbers to its base: 1000 + 500 = 1500, and 1220 + 5 = 1225.
  // Monster types are joined as a set instead, so 1|2 with 2|3 gives 1, 2, 3.
  EXPECT_THAT(group.EventTriggerList[0].TriggerParam, ElementsAre(1500));
  EXPECT_EQ(group.EventTriggerList[0].EventPara, 1225);
  // "TimeInterval" is not how an upgrade spells it, so that one only adds its EventPara.
  EXPECT_THAT(group.EventTriggerList[1].TriggerParam, ElementsAre(1, 2, 3));
  EXPECT_EQ(group.EventTriggerList[1].EventPara, 4);
  EXPECT_EQ(group.EventTriggerList.size(), 2) << "an upgrade without its base is ignored";

  // The flag describes the latest update only: skill 3 names no triggers, so it falls back to
  // false while the two existing triggers stay.
  group.UpdateData(skills[3]);
  EXPECT_FALSE(group.IsChangedEventList);
  // Skill 4 has a code without a value. Skill 5 itself reads well, but its trigger 16 names a buff
  // without layers, so the error names the trigger table.
  EXPECT_THAT(ErrorOf([&] { group.UpdateData(skills[4]); }), HasSubstr("TbBattleSkillNew"));
  EXPECT_THAT(ErrorOf([&] { group.UpdateData(skills[5]); }), HasSubstr("TbBattleSkillTriggerNew"));
}

TEST_F(WeaponGroupAttrDataTest, BuffsAddToTheGroupAndTakeTheirShareBack) {
  Start();
  WeaponGroupAttrData group(131);
  // Equal codes are summed, so 2 + 1 - 2 leaves 1. Taking back a code the group does not hold must
  // not create a negative entry, and looking it up returns null.
  group.AddOneSkillAttributeData(SkillAttributeData(AttributeCode::ShotNumber, 2));
  group.AddOneSkillAttributeData(SkillAttributeData(AttributeCode::ShotNumber, 1));
  group.AddOneSkillAttributeData(SkillAttributeData(AttributeCode::AttackRange, 50));
  group.ReduceSkillAttributeData(SkillAttributeData(AttributeCode::ShotNumber, 2));
  group.ReduceSkillAttributeData(SkillAttributeData(AttributeCode::BounceTimes, 2));
  EXPECT_THAT(Modifiers(group), ElementsAre("1012:1", "1041:50"));
  EXPECT_EQ(group.GetSkillAttributeData(AttributeCode::AttackRange)->AttrValue, 50);
  EXPECT_EQ(group.GetSkillAttributeData(AttributeCode::BounceTimes), nullptr);
}

}  // namespace
}  // namespace velmarsk
