/*
 * Covers buffs and the triggers that cause them, from their table rows to their effect on an
 * enemy. A buff is built from its row, shaped by the caster's modifiers and then handed to
 * EnemyAttr, which decides whether an id is new, refreshes an active buff or is kept out. Special
 * states are held apart as bits that can stop movement. Triggers keep their own count or clock, so
 * asking one whether it can fire also changes it.
 */
#include <vector>

#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Buff/EventTrigger.h"
#include "Game/Fight/Timer/FightTimerManager.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using FightConst::AddBattleBuffStateEnum;
using FightConst::AttributeCode;
using FightConst::BuffModifyTypeEnum;
using FightConst::BuffStateType;
using FightConst::EffectConditionTypeEnum;

/// Buffs: 1 a slow of 5 s, limit 1; 2 a bleed every second for 3.5 s, limit 3, that keeps 1 out and replaces 3;
/// 3 a freeze; 4 a second freeze; 5 a buff of no time. Triggers: 1 every third hit, 2 a sure chance, 3 a chance of
/// -1, 4 every 500 ms, 5 a chance without its number, 6 a monster-type test.
class BattleBuffTest : public PlayerTest {
 protected:
  BattleBuffTest() {
    AddTable("tbbattlemonstergroup", "Id\tHP\tSpeed\n0\t10\t4");
    AddTable("tbbattleattribute", "Id\tCalculateType\tValueType\n1006\tmul\t10000");
    // Durations are in milliseconds. A ModifyState of 0 gives the buff no attribute modifier, as
    // with the bleed, while the slow changes code 1006 by -2000 ten-thousandths, or -20%.
    AddTable("tbbattleskillbuffnew",
             "BuffId\tEffectCondition\tConditionNum\tLayerLimit\tDuration\tModifyState\tStatusNum\tSpecialBuff\t"
             "SpecialParam1\tSpecialParam2\tReplace\tExclude\tEffColour\n"
             "1\t\t0\t1\t5000\t1006\t-2000\t0\t0\t\t\t\t1\n"
             "2\t3\t1000\t3\t3500\t0\t0\t2\t1500\tx\t3\t1\t2\n"
             "3\t\t0\t1\t1000\t0\t0\t1\t0\t\t\t\t1\n"
             "4\t\t0\t1\t1000\t0\t0\t1\t0\t\t\t\t1\n"
             "5\t\t0\t1\t0\t0\t0\t5\t0\t\t\t\t0");
    AddTable("tbbattleskilltriggernew",
             "Id\tGroup\tTriggerType\tTriggerPara\tTargetType\tEventType\tEventPara\tBuffID\n"
             "1\t1\tTimes\t3\tEnemy\tBeatBack\t0\t1|2\n"
             "2\t2\tChances\t10000\tSelf\tWeapon\t44\t\n"
             "3\t3\tChances\t-1\tEnemy\t\t0\t\n"
             "4\t4\tTimeInterval\t500\tEnemy\t\t0\t\n"
             "5\t5\tChances\t\tEnemy\t\t0\t\n"
             "6\t6\tMonsterType\t1\tEnemy\t\t0\t");
    Start();
  }
};

TEST_F(BattleBuffTest, ABuffReadsItsRow) {
  // The second argument is only the number of layers to start with; CurOverlay stays 0 until the
  // buff is added to someone. Duration is turned into seconds, but ConditionNumber keeps the
  // table's milliseconds.
  const BaseBattleBuff bleed(2, 2);
  EXPECT_EQ(bleed.InitOverlay, 2);
  EXPECT_EQ(bleed.CurOverlay, 0);
  EXPECT_EQ(bleed.EffectConditionType, EffectConditionTypeEnum::Interval);
  EXPECT_FLOAT_EQ(bleed.ConditionNumber, 1000);
  EXPECT_EQ(bleed.OverlayMax, 3);
  EXPECT_DOUBLE_EQ(bleed.Duration, 3.5);
  EXPECT_FALSE(bleed.SkillAttributeData);
  EXPECT_EQ(bleed.SpecialStateType, BuffStateType::Bleed);
  EXPECT_EQ(bleed.StatePara1, 1500);
  EXPECT_EQ(bleed.StatePara2, "x");
  EXPECT_EQ(bleed.EffColor, 2);
  EXPECT_TRUE(bleed.IsExcludeBuff(1));
  EXPECT_FALSE(bleed.IsExcludeBuff(3));

  EXPECT_EQ(BaseBattleBuff(5, 1).SpecialStateType, BuffStateType::UnBeDamage);
  // A buff without a row does not throw, unlike a weapon. It comes out neutral: no modifier, no
  // state, no time and no room for layers.
  const BaseBattleBuff unknown(77, 1);
  EXPECT_FALSE(unknown.SkillAttributeData);
  EXPECT_EQ(unknown.SpecialStateType, BuffStateType::None);
  EXPECT_DOUBLE_EQ(unknown.Duration, 0);
  EXPECT_FALSE(unknown.IsCanOverlay());
}

TEST_F(BattleBuffTest, TheCastersModifiersShapeTheBuff) {
  BaseBattleBuff slow(1, 1);
  EXPECT_FLOAT_EQ(slow.SkillAttributeData->AttrValue, -2000);
  // Modifiers add to the row's values: 5 + 2 = 7 seconds, 1 + 2 = 3 layers, and -2000 - 1000 =
  // -3000.
  slow.UpdateBuffModify(std::vector<BuffModify>{{1, BuffModifyTypeEnum::BuffTime, 2000},
                                                {1, BuffModifyTypeEnum::BuffLayer, 2},
                                                {1, BuffModifyTypeEnum::BuffPara, -1000}});
  EXPECT_DOUBLE_EQ(slow.Duration, 7);
  EXPECT_EQ(slow.OverlayMax, 3);
  EXPECT_FLOAT_EQ(slow.SkillAttributeData->AttrValue, -3000);
  // Each modifier counts from the table, not from the last one.
  slow.UpdateBuffModify(BuffModify(1, BuffModifyTypeEnum::BuffTime, 1000));
  EXPECT_DOUBLE_EQ(slow.Duration, 6);

  BaseBattleBuff bleed(2, 1);
  bleed.UpdateBuffModify(BuffModify(2, BuffModifyTypeEnum::BuffPara, 500));
  EXPECT_FALSE(bleed.SkillAttributeData) << "a buff without a modifier gets none";
}

TEST_F(BattleBuffTest, LayersScaleTheBleedAndTheModifier) {
  BaseBattleBuff slow(1, 2);
  EXPECT_FLOAT_EQ(slow.SkillAttributeData->AttrValue, -4000) << "two initial layers";
  // The limit rises from 1 to 3, which leaves room for a third layer. The modifier is then the
  // row's value times the current layers, 3 * -2000 = -6000, and the buff is full.
  slow.UpdateBuffModify(BuffModify(1, BuffModifyTypeEnum::BuffLayer, 2));
  slow.CurOverlay = 2;
  slow.AddOverlayCount(1);
  EXPECT_EQ(slow.CurOverlay, 3);
  EXPECT_FLOAT_EQ(slow.SkillAttributeData->AttrValue, -6000);
  EXPECT_FALSE(slow.IsCanOverlay());

  BaseBattleBuff bleed(2, 1);
  bleed.CurOverlay = 1;
  // Three layers of 1500 make 4500. A negative count removes layers by the same call.
  bleed.AddOverlayCount(2);
  EXPECT_EQ(bleed.StatePara1, 4500);
  bleed.AddOverlayCount(-3);
  EXPECT_EQ(bleed.CurOverlay, 0) << "no layers left ends the buff";
}

TEST_F(BattleBuffTest, AnActiveBuffIsRefreshedAndAnExcludedOneKeptOut) {
  EnemyAttr enemy;
  enemy.SetEnemyAttrWithId(0);
  // Repeats the steps a caller has to take: ask first, and build, shape and add a buff only on
  // NeedAdd. On BeOverlay the enemy has already added the layer and applied the modifiers, so
  // adding again would be wrong.
  const auto add = [&](int id, const std::vector<BuffModify>& modifies) {
    const AddBattleBuffStateEnum state = enemy.TryUpdateBattleBuff(id, modifies);
    if (state == AddBattleBuffStateEnum::NeedAdd) {
      auto buff = std::make_shared<BaseBattleBuff>(id, 1);
      buff->UpdateBuffModify(modifies);
      enemy.AddBuff(buff);
    }
    return state;
  };
  EXPECT_EQ(add(0, {}), AddBattleBuffStateEnum::Error);
  EXPECT_EQ(add(-4, {}), AddBattleBuffStateEnum::Error);
  EXPECT_TRUE(enemy.BattleBuffMap.empty());

  EXPECT_EQ(add(2, {}), AddBattleBuffStateEnum::NeedAdd);
  // Holding the stored pointer shows that later adds change this same buff and do not put a new
  // one in its place.
  const std::shared_ptr<BaseBattleBuff> bleed = *enemy.BattleBuffMap.Find(2);
  EXPECT_EQ(bleed->CurOverlay, 1);
  // The refresh adds a layer and recomputes the time from the row: 3.5 + 1 = 4.5 seconds.
  EXPECT_EQ(add(2, {{2, BuffModifyTypeEnum::BuffTime, 1000}}), AddBattleBuffStateEnum::BeOverlay);
  EXPECT_EQ(bleed->CurOverlay, 2);
  EXPECT_DOUBLE_EQ(bleed->Duration, 4.5);
  EXPECT_EQ(add(2, {}), AddBattleBuffStateEnum::BeOverlay);
  EXPECT_EQ(add(2, {}), AddBattleBuffStateEnum::BeOverlay);
  EXPECT_EQ(bleed->CurOverlay, 3) << "held at the limit";
  EXPECT_EQ(bleed->StatePara1, 4500);
  EXPECT_EQ(enemy.BattleBuffMap.size(), 1u);

  EXPECT_EQ(add(1, {}), AddBattleBuffStateEnum::Exclude) << "the bleed keeps the slow out";
  // Buff 3 stands in the bleed's Replace column, not in Exclude, so an active bleed does not keep
  // it out.
  EXPECT_EQ(add(3, {}), AddBattleBuffStateEnum::NeedAdd);
  // The timer manager is static and outlives the enemy, so the timers are cleared while the enemy
  // still exists.
  FightTimerManager::ClearTimers();
}

TEST_F(BattleBuffTest, StateBitsAreASetThatFreezesTheSpeed) {
  EnemyAttr enemy;
  enemy.SetEnemyAttrWithId(0);
  const BaseBattleBuff freeze(3, 1);
  const BaseBattleBuff otherFreeze(4, 1);
  const BaseBattleBuff bleed(2, 1);
  // Both freezes set the same bit and nobody counts them. Removing the first clears it, and the
  // speed returns to the row's 4 although the second was not removed. Removing the second must
  // then change nothing, neither setting the bit again nor touching the bleed.
  enemy.AddSpecialTypeBuff(freeze);
  enemy.AddSpecialTypeBuff(otherFreeze);
  enemy.AddSpecialTypeBuff(bleed);
  EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 0);
  EXPECT_TRUE(enemy.GetBattleSkillBuff(BuffStateType::Bleed));
  EXPECT_FALSE(enemy.GetBattleSkillBuff(BuffStateType::UnBeDamage));
  enemy.RemoveSpecialTypeBuff(freeze);
  EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 4) << "the first freeze to end thaws";
  enemy.RemoveSpecialTypeBuff(otherFreeze);
  EXPECT_TRUE(enemy.GetBattleSkillBuff(BuffStateType::Bleed));
}

TEST_F(BattleBuffTest, TriggersFireByCountChanceAndTime) {
  EventTrigger everyThird(1);
  std::vector<bool> fired;
  for (int hit = 1; hit <= 9; ++hit) {
    // Each call counts as a hit, and the count starts over after firing, so hits 3, 6 and 9 fire.
    fired.push_back(everyThird.IsCanTrigger());
  }
  EXPECT_EQ(fired, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
  EXPECT_EQ(everyThird.BuffId, 1);
  EXPECT_EQ(everyThird.InitLayer, 2);
  EXPECT_EQ(everyThird.EventType, FightConst::EventTypeEnum::KnockBack);

  // Chances are in ten-thousandths: 10000 succeeds on each draw and -1 on none, so the result does
  // not depend on the random numbers.
  EventTrigger sure(2);
  EventTrigger never(3);
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_TRUE(sure.IsCanTrigger());
    EXPECT_FALSE(never.IsCanTrigger());
  }
  EXPECT_EQ(sure.EventPara, 44);
  EXPECT_EQ(sure.BuffId, 0);

  EventTrigger interval(4);
  EXPECT_FALSE(interval.IsCanTrigger()) << "the first firing waits its interval of battle time";
  // A monster-type trigger does not fire through this call, and a trigger without a row refuses
  // quietly instead of throwing.
  EXPECT_FALSE(EventTrigger(6).IsCanTrigger());
  EXPECT_FALSE(EventTrigger(99).IsCanTrigger());
  // Building a chance trigger without its number succeeds; the error comes when it is first asked
  // to fire.
  EventTrigger unnumbered(5);
  EXPECT_THROW(unnumbered.IsCanTrigger(), Error);
}

}  // namespace
}  // namespace velmarsk
