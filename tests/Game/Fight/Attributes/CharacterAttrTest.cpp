/*
 * Covers the numbers behind a fight: weapon and contact damage, health, modifiers, enemy rows and
 * experience. The fixture supplies small tables, and each test fills role or enemy attributes by
 * hand or from a row, applies one operation and compares the result with a sum worked out
 * beforehand. Rounding and limits matter throughout: damage and health are rounded up, and roles
 * and enemies differ in where they stop. Shares come as fractions in some fields and as
 * ten-thousandths in others, so the unit has to be checked before a value is changed.
 */
#include <string>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;
using FightConst::CharacterType;
using FightConst::MoveType;

/// Weapon 1 deals 1.5 times its owner's attack; monster 7 is a boss of 100 health; levels 1 to 3 need 10, 50, 90.
class CharacterAttrTest : public PlayerTest {
 protected:
  // The monster table has no ActionID column, which leaves the boss without behaviour groups.
  // Levels end at 3, so 3 is the highest and 4 has no row.
  CharacterAttrTest() {
    AddTable("tbbattleweaponnew", "WeaponId\tGroup\tUnitType\tAttDmg\n1\t7\tMonster\t15000");
    AddTable("tbbattlemonstergroup",
             "Id\tAnimationType\tType\tHP\tCollisionDamage\tCollisionCD\tWeaponID\tSpeed\tMonsterSkill\n"
             "7\t2\t3\t100\t9\t4\t12\t6\t5|6\n");
    AddTable("tbbattlelevelup", "BattleId\tNeedExp\n1\t10\n2\t50\n3\t90");
    AddTable("tbbattleattribute",
             "Id\tAttrType\tCalculateType\tValueType\n1003\t0\tmul\t10000\n1005\t0\tadd\t1\n1006\t0\tmul\t10000\n"
             "1007\t0\tadd\t1\n1008\t0\tadd\t10000\n1009\t0\tadd\t1\n1010\t0\tadd\t1\n1011\t1\tadd\t1000\n"
             "1028\t0\tadd\t1\n1029\t0\tadd\t10000\n1040\t1\tdiv\t10000");
    Start();
  }

  /// Collects the names of the experience events, in order.
  void ListenToExperience() {
    for (const std::string_view id : {EventId::BATTLE_EXP_GAIN_CHANGE, EventId::BATTLE_EXP_ENOUGH,
                                      EventId::BATTLE_LEVEL_NOW_CHANGE, EventId::BATTLE_EXP_NEED_CHANGE}) {
      // The id is captured by copy, since the loop variable is gone when the event arrives.
      EventCenter::Instance().On(id, {this, [this, id] { events.emplace_back(id); }});
    }
  }

  // Cleared between the steps of a test, so that each comparison covers only the calls made since.
  std::vector<std::string> events;
};

// One weapon hit, with the changes on both sides. The defaults describe an owned, ordinary hit
// without any of them.
struct HitCase {
  std::string_view name;
  // A fraction: 0.25 adds a quarter of the weapon's attack.
  float attackerSharePlus = 0;
  int attackerFlatPlus = 0;
  // The factor of a critical hit. At 0 the hit stays ordinary even when isCritical is set.
  float attackerCriticalPer = 0;
  bool isCritical = false;
  bool hasOwner = true;
  // In ten-thousandths, unlike the attacker's share: 2500 takes off a quarter.
  float defenderReduceShare = 0;
  int defenderReduceFlat = 0;
  int expected = 0;
};

TEST_F(CharacterAttrTest, AWeaponHitFollowsTheFormulaStepByStep) {
  // The weapon: ceil(1.5 x 103) = 155, and +0.125 share, +2 flat, +0.25 critical factor of its own.
  WeaponAttribute weapon(1);
  weapon.UpdateOriginAttackValue(103);
  weapon.IncreasePercentageValue = 0.125f;
  weapon.IncreaseValue = 2;
  weapon.CriticalDamagePercentage = 0.25f;
  // The order is increase, critical, reduction, and each step works on the rounded result of the
  // one before. With all three, 219 becomes 384, the reduction is ceil(0.25 x 384 + 4) = 100, and
  // 284 remains. Without an owner the critical step falls away as well, so 155 + 22 = 177 is
  // final.
  const HitCase cases[] = {
      // Increase: ceil((0.25 + 0.125) x 155 + 3 + 2) = ceil(63.125) = 64, so 219.
      {"increase", 0.25f, 3, 0, false, true, 0, 0, 219},
      // Reduction: ceil(2500 / 10000 x 219 + 4) = ceil(58.75) = 59.
      {"reduction", 0.25f, 3, 0, false, true, 2500, 4, 160},
      // Critical: ceil((1.5 + 0.25) x 219) = ceil(383.25) = 384.
      {"critical", 0.25f, 3, 1.5f, true, true, 0, 0, 384},
      {"critical then reduction", 0.25f, 3, 1.5f, true, true, 2500, 4, 284},
      {"no critical factor, no critical hit", 0.25f, 3, 0, true, true, 0, 0, 219},
      {"a critical factor without the roll", 0.25f, 3, 1.5f, false, true, 0, 0, 219},
      // The weapon's own share still counts without an owner: ceil(0.125 x 155 + 2) = 22.
      {"no owner", 0.25f, 3, 1.5f, true, false, 0, 0, 177},
      {"a reduction above the hit takes nothing", 0.25f, 3, 0, false, true, 0, 1000, 0},
      {"a full share of reduction", 0, 0, 0, false, true, 10000, 0, 0},
  };
  for (const HitCase& hit : cases) {
    // New objects for each case, so that no modifier or lost health leaks into the next.
    RoleAttr attacker;
    attacker.IncreasePercentageValue = hit.attackerSharePlus;
    attacker.IncreaseValue = hit.attackerFlatPlus;
    attacker.CriticalPer = hit.attackerCriticalPer;
    EnemyAttr defender;
    // Set before InitAttr, while the reductions are written after it so that initialising cannot
    // overwrite them.
    defender.AttrStrategy = std::make_unique<EnemyAttrStrategy>();
    defender.InitAttr();
    defender.ReduceDamagePercentageValue = hit.defenderReduceShare;
    defender.ReduceDamageValue = hit.defenderReduceFlat;
    // A null attacker is a valid argument and stands for a weapon without an owner.
    EXPECT_EQ(defender.GetWeaponAttackValue(weapon, hit.hasOwner ? &attacker : nullptr, hit.isCritical), hit.expected)
        << hit.name;
  }
}

TEST_F(CharacterAttrTest, DamageComesOffTheHealth) {
  EnemyAttr enemy;
  enemy.AttrStrategy = std::make_unique<EnemyAttrStrategy>();
  enemy.InitAttr();
  enemy.NowHp = 30;
  // A weapon hit returns what was really taken: 1000 against 30 health gives 30 and leaves 0. The
  // fixed amount below is subtracted in full, from 0 to -7.
  EXPECT_EQ(enemy.CalDmgValueWeapon(1000), 30);
  EXPECT_EQ(enemy.NowHp, 0);
  EXPECT_EQ(enemy.CalDmgValue(7), 7) << "a fixed amount has no floor";
  EXPECT_EQ(enemy.NowHp, -7);
}

TEST_F(CharacterAttrTest, SetNowHpStopsAtTheMaximumAndShowsNoLessThanEmpty) {
  std::vector<std::vector<int>> shown;
  // The event carries the health to show, followed by the maximum.
  EventCenter::Instance().On<std::vector<int>>(EventId::BloodUpdate,
                                               {this, [&](const std::vector<int>& hp) { shown.push_back(hp); }});
  RoleAttr role;
  role.BaseHp = 200;
  role.SetNowHp(250);
  EXPECT_EQ(role.NowHp, 200);
  role.SetNowHp(-5);
  // The field keeps the negative value; only the number sent to the display is raised to 0.
  EXPECT_EQ(role.NowHp, -5);
  EXPECT_EQ(shown, (std::vector<std::vector<int>>{{200, 200}, {0, 200}}));
}

TEST_F(CharacterAttrTest, ModifiersReplaceTheRolesNumbersFromTheirBases) {
  // The user's lasting bonuses, which act as the bases for the role's reduction and critical
  // numbers below.
  UserBuffAttributeManager& buffed = UserBuffAttributeManager::Instance();
  buffed.ReduceDamageValue = 2;
  buffed.ReduceDamagePer = 100;
  buffed.CriticalRate = 300;
  buffed.CriticalPer = 1.5f;
  RoleAttr role;
  role.BaseHp = 200;
  // Different from BaseHp on purpose: 1.2 times the current 50 would give 60, so a result of 200
  // shows that the base is used.
  role.NowHp = 50;
  role.BaseSpeed = 5;
  role.NowMoveSpeed = 5;
  // The modifier lives only for the duration of the call, so each application stands alone.
  const auto apply = [&](AttributeCode code, float value) {
    const SkillAttributeData modifier(code, value);
    role.UpdateCharacterByAttribute(&modifier);
  };
  apply(AttributeCode::Health, 2000);  // ceil(200 x 1.2) = 240, held at the maximum.
  EXPECT_EQ(role.NowHp, 200);
  EXPECT_EQ(role.GetBaseMaxHp(), 200);
  // The share is of the base speed: 5 x (1 - 3000 / 10000) = 3.5.
  apply(AttributeCode::MovementSpeedPercentage, -3000);
  EXPECT_FLOAT_EQ(role.NowMoveSpeed, 3.5f);
  // The fraction is cut off, not rounded: 7.9 counts as 7.
  apply(AttributeCode::DamageIncrease, 7.9f);
  EXPECT_EQ(role.IncreaseValue, 7);
  // Stored as a fraction, 1500 / 10000, whereas the reduction share below keeps its
  // ten-thousandths.
  apply(AttributeCode::DamageIncreasePercentage, 1500);
  EXPECT_FLOAT_EQ(role.IncreasePercentageValue, 0.15f);
  apply(AttributeCode::DamageReduction, -3.5f);
  EXPECT_EQ(role.ReduceDamageValue, -1) << "2 + truncated -3.5";
  // Added to the user's own share: 100 + 500 = 600.
  apply(AttributeCode::DamageReductionPercentage, 500);
  EXPECT_FLOAT_EQ(role.ReduceDamagePercentageValue, 600);
  // Also a sum, 300 + 200 = 500.
  apply(AttributeCode::CriticalRate, 200);
  EXPECT_FLOAT_EQ(role.CriticalRate, 500);
  // The modifier is scaled before it is added to the base factor: 1.5 + 5000 / 10000 = 2.
  apply(AttributeCode::CriticalDamagePercentage, 5000);
  EXPECT_FLOAT_EQ(role.CriticalPer, 2);
  apply(AttributeCode::AttackFrequency, 100);  // A weapon's code: the role keeps its numbers.
  // Null is accepted and changes nothing.
  role.UpdateCharacterByAttribute(nullptr);

  // The attribute window reads the same numbers back.
  EXPECT_FLOAT_EQ(role.GetCharacterByAttribute(AttributeCode::MovementSpeed), 3.5f);
  EXPECT_FLOAT_EQ(role.GetCharacterByAttribute(AttributeCode::HealthPercentage), 200);
  EXPECT_FLOAT_EQ(role.GetCharacterByAttribute(AttributeCode::CriticalDamagePercentage), 2);
  // A code the role cannot read back gives -1, even one it accepts as a modifier.
  EXPECT_FLOAT_EQ(role.GetCharacterByAttribute(AttributeCode::MovementSpeedPercentage), -1);
  EXPECT_FLOAT_EQ(role.GetCharacterByAttribute(AttributeCode::AttackFrequency), -1);
}

TEST_F(CharacterAttrTest, AModifierThatGivesNoNumberIsSkipped) {
  RoleAttr role;
  role.BaseSpeed = 5;
  // Differs from the base speed, so a value left alone can be told from one set back to the base.
  role.NowMoveSpeed = 4;
  role.BaseHp = 200;
  role.NowHp = 50;
  // A divide by 1 + (-1): the speed would be infinite.
  static constexpr DivideStrategy kDivide;
  SkillAttributeData modifier(AttributeCode::MovementSpeedPercentage, 0);
  // The modifier keeps only a pointer to its strategy, which must therefore outlive it; the static
  // object does.
  modifier.CalculationStrategy = &kDivide;
  // Divided by 10000 this is -1, which makes the divisor 1 + (-1) = 0.
  modifier.AttrValue = -10000;
  role.UpdateCharacterByAttribute(&modifier);
  EXPECT_FLOAT_EQ(role.NowMoveSpeed, 4);
  // The same modifier aimed at health. An infinite result has no whole number to become, so the
  // old 50 must stay.
  modifier.AttrCode = AttributeCode::Health;
  role.UpdateCharacterByAttribute(&modifier);
  EXPECT_EQ(role.NowHp, 50);

  EnemyAttr enemy;
  enemy.BaseSpeed = 5;
  enemy.NowMoveSpeed = 4;
  enemy.UpdateCharacterByAttribute(&modifier);
  // The flat speed code is tried on the enemy too, after the health code left from above.
  modifier.AttrCode = AttributeCode::MovementSpeed;
  enemy.UpdateCharacterByAttribute(&modifier);
  EXPECT_FLOAT_EQ(enemy.NowMoveSpeed, 4);
}

TEST_F(CharacterAttrTest, AnEnemyTakesItsRowTimesItsSpawnsFactors) {
  struct FixCase {
    float hpFix;
    float atkFix;
    int hp;
    int attack;
  };
  // Both products are rounded up: 9 x 1.5 = 13.5 becomes 14, and 100 x 1.001 = 100.1 becomes 101.
  for (const FixCase& fix : {FixCase{1, 1, 100, 9}, FixCase{1.25f, 1.5f, 125, 14}, FixCase{1.001f, 1, 101, 9}}) {
    EnemyAttr enemy;
    // The factors are set before the row is loaded, because loading is what multiplies by them.
    enemy.HpFix = fix.hpFix;
    enemy.AtkFix = fix.atkFix;
    enemy.SetEnemyAttrWithId(7);
    EXPECT_EQ(enemy.BaseHp, fix.hp) << fix.hpFix;
    EXPECT_EQ(enemy.NowHp, fix.hp) << fix.hpFix;
    EXPECT_EQ(enemy.BaseAttack, fix.attack) << fix.atkFix;
  }
  EnemyAttr boss;
  boss.SetEnemyAttrWithId(7);
  EXPECT_EQ(boss.Type(), CharacterType::Boss);
  EXPECT_EQ(boss.WeaponId, 12);
  EXPECT_EQ(boss.SkillIds, (std::vector<int>{5, 6}));
  EXPECT_EQ(boss.AnimationType, FightConst::AniResType::SkeletalAni);
  EXPECT_FLOAT_EQ(boss.NowMoveSpeed, 6);
  // The row's 4 comes back as 1 / 4, so a larger number in the table means a shorter wait.
  EXPECT_FLOAT_EQ(boss.CollisionCd(), 0.25f);
  EXPECT_TRUE(boss.BehaviorSequences.empty());
  EXPECT_THROW(boss.SetEnemyAttrWithId(8), Error);
}

TEST_F(CharacterAttrTest, AnEnemyMovesOnlyInTheKindsItKnows) {
  struct MoveCase {
    int type;
    MoveType expected;
    float angle;
  };
  // Kinds 0 and 7 fall back to following the player. Kind 6 is kept, but 135 becomes an angle only
  // for the single direction.
  for (const MoveCase& move : {MoveCase{0, MoveType::FollowPlayer, 0}, MoveCase{7, MoveType::FollowPlayer, 0},
                               MoveCase{2, MoveType::SingleDirect, 135}, MoveCase{6, MoveType(6), 0}}) {
    EnemyAttr enemy;
    enemy.SetMoveType(move.type);
    enemy.SetMovePara(135);
    EXPECT_EQ(enemy.GetMoveType(), move.expected) << move.type;
    EXPECT_FLOAT_EQ(enemy.GetMoveAngleDegrees(), move.angle) << move.type;
  }
}

TEST_F(CharacterAttrTest, AnEnemysHealthAndSpeedModifiersActDirectly) {
  EnemyAttr enemy;
  enemy.SetEnemyAttrWithId(7);
  // 100 x (1 + 5000 / 10000) = 150. The same modifier on a role would stop at its maximum.
  const SkillAttributeData health(AttributeCode::Health, 5000);
  enemy.UpdateCharacterByAttribute(&health);
  EXPECT_EQ(enemy.NowHp, 150) << "no cap at the maximum";
  // The row's speed of 6 is halved to 3.
  const SkillAttributeData slow(AttributeCode::MovementSpeedPercentage, -5000);
  enemy.UpdateCharacterByAttribute(&slow);
  EXPECT_FLOAT_EQ(enemy.NowMoveSpeed, 3);
}

TEST_F(CharacterAttrTest, RemovingOneBuffKeepsTheSlowOfAnother) {
  EnemyAttr enemy;
  enemy.SetEnemyAttrWithId(7);
  // Puts the slow into the enemy's own collection, where it stays when the buff is removed.
  AddAttribute(enemy.AttributeDataMap, AttributeCode::MovementSpeedPercentage, -5000);
  enemy.UpdateCharacterByAttribute(enemy.AttributeDataMap.Find(AttributeCode::MovementSpeedPercentage));
  // Placed in the map directly, so the buff has no effect of its own and only its removal is under
  // test.
  enemy.BattleBuffMap[99] = std::make_shared<BaseBattleBuff>(99, 1);
  enemy.RemoveBattleBuff(99);
  EXPECT_FALSE(enemy.BattleBuffMap.contains(99));
  // Going back to the plain base would give 6; with the remaining slow counted again it is 6 x 0.5
  // = 3.
  EXPECT_FLOAT_EQ(enemy.NowMoveSpeed, 3) << "the remaining slow holds";
}

TEST_F(CharacterAttrTest, ContactDamageIsTheAttackersAttackLessTheReduction) {
  struct ContactCase {
    int attack;
    float reduceShare;
    int reduceFlat;
    int taken;
  };
  // ceil(2500 / 10000 x 40 + 3) = 13.
  for (const ContactCase& contact :
       {ContactCase{40, 0, 0, 40}, ContactCase{40, 2500, 3, 27}, ContactCase{40, 0, 100, 0}}) {
    RoleAttr defender;
    defender.AttrStrategy = std::make_unique<RoleAttrStrategy>();
    // Above the strongest contact here, so no case can be cut short by running out of health. It
    // is set before InitAttr, which prepares the role from it.
    defender.BaseHp = 100;
    defender.InitAttr();
    defender.ReduceDamagePercentageValue = contact.reduceShare;
    defender.ReduceDamageValue = contact.reduceFlat;
    EnemyAttr attacker;
    attacker.BaseAttack = contact.attack;
    EXPECT_EQ(defender.CalDmgValue(attacker), contact.taken) << contact.reduceFlat;
  }
}

TEST_F(CharacterAttrTest, ExperienceFillsTowardsTheLevelsNeed) {
  ListenToExperience();
  RoleAttr role;
  role.SetLevelNow(1);
  EXPECT_EQ(role.ExpNeed(), 10);
  role.SetLevelNow(2);
  EXPECT_EQ(role.ExpNeed(), 50);
  // Drops the events of the two level changes above.
  events.clear();
  role.SetExpGain(45);
  // 45 + 10 = 55 is held at 50. Setting the 45 sends one gain event, and this call sends a second
  // followed by the one for having enough.
  role.AddExp(10);
  EXPECT_EQ(role.ExpGain(), 50) << "capped at the need";
  EXPECT_EQ(events,
            (std::vector<std::string>{"BATTLE_EXP_GAIN_CHANGE", "BATTLE_EXP_GAIN_CHANGE", "BATTLE_EXP_ENOUGH"}));

  events.clear();
  role.SetLevelNow(3);
  EXPECT_EQ(role.ExpNeed(), 90);
  // At the highest level the call changes nothing and sends no gain event, as the list below
  // shows.
  role.AddExp(5);
  EXPECT_EQ(role.ExpGain(), 50) << "the highest level takes no more";
  role.SetLevelNow(4);
  EXPECT_EQ(role.LevelNow(), 4);
  EXPECT_EQ(role.ExpNeed(), 90) << "a level without a row keeps the need";
  role.SetExpNeed(70);
  // The four calls since the clearing send one level event and one need event between them, so not
  // every call is announced.
  EXPECT_EQ(events, (std::vector<std::string>{"BATTLE_LEVEL_NOW_CHANGE", "BATTLE_EXP_NEED_CHANGE"}));
}

TEST_F(CharacterAttrTest, TheFactoryMakesEachObjectFresh) {
  IAttrFactory& factory = Factory::GetAttrFactory();
  // Both objects exist at the same time within the comparison, so their addresses differ only if
  // each call makes its own.
  EXPECT_NE(factory.CreateRoleAttr(), factory.CreateRoleAttr());
  EXPECT_EQ(factory.CreateEnemyAttr()->GetMoveType(), MoveType::FollowPlayer);
  // A weapon's attack depends on its owner's, so it is 0 until UpdateOriginAttackValue supplies
  // one.
  EXPECT_EQ(factory.CreateWeaponAttribute(1)->GetAttackValue(), 0);
  // The weapon table has only row 1.
  EXPECT_THROW(factory.CreateWeaponAttribute(2), Error);
}

}  // namespace
}  // namespace velmarsk
