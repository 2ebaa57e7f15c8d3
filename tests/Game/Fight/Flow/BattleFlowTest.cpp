/*
 * Runs battles against enemies the tests bring themselves: a walker bites the role, the main gun
 * kills one, and buffs change a walker's speed and give it back. The fixture replaces the battle
 * tables, enters battle 1 and keeps the main role. The tests then either let time run or add and
 * remove buffs directly, and read the outcome from the attributes or the fight manager's counters.
 */
#include <memory>

#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

constexpr int kWalker = 101;

/// The shipped battle with one quiet round, so that only the enemies a test brings are there.
class BattleFlowTest : public BattleFixture {
 protected:
  BattleFlowTest() {
    // The tables go in before EnterBattle, so that the battle is built from them.
    AddTable("tbbattlelevelmain",
             "Id\tType\tMapRes\tMonster\tMonsterHp\tMonsterAtk\n1\t1\tZombieArena\t1|10000|10000\t1\t1");
    AddTable("tbbattlecreateround", "Id\tTime\tMonster\tBoss\n1\t1000\t1|1|1|10000|10000\t");
    AddTable("tbbattlecreatemonster",
             "Id\tTargetRefresh\tMonsterNum\tAnchor\tPositionType\tPositionParam\tSpeed\tOperatePro\n"
             "1\tElement|101\t1\t0|0\t3\t10|10\t0\t10000");
    // State 1005 adds StatusNum to the speed, and 1006 changes it by ten-thousandths, so -5000
    // takes half away. The LayerLimit of 3 lets buff 3 stack.
    AddTable("tbbattleskillbuffnew",
             "BuffId\tEffectCondition\tConditionNum\tLayerLimit\tDuration\tModifyState\tStatusNum\n"
             "1\t\t0\t1\t60000\t1005\t2\n"
             "2\t\t0\t1\t60000\t1006\t-5000\n"
             "3\t\t0\t3\t60000\t1005\t1\n");
    EnterBattle(1);
    role = Fight().GetMainRole();
  }

  // Tests that need the walker to outlive the main gun pass an hpFix of 1000; the kill test leaves
  // it at 1.
  std::shared_ptr<IEnemy> Bring(int group, Vec2 at, float hpFix = 1) {
    auto param = std::make_shared<EnemyBuildParam>(group);
    param->SpawnPosition = Vec3(at, 0);
    param->HpFix = hpFix;
    param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
    // A direction of 180 degrees leads along -x, so a walker brought to the right of the role
    // comes toward it.
    param->MovePara = 180;
    return Factory::GetCharacterFactory().CreateEnemy(param);
  }

  std::shared_ptr<IRole> role;
};

TEST_F(BattleFlowTest, AWalkerThatReachesTheRoleBitesIt) {
  const int full = role->GetCharacterAttr()->NowHp;
  Bring(kWalker, Vec2(3, 0), 1000);
  RunSeconds(3);
  EXPECT_LT(role->GetCharacterAttr()->NowHp, full);
}

TEST_F(BattleFlowTest, TheMainGunKillsAWalkerInReachForOneExperience) {
  Bring(kWalker, Vec2(15, 6));
  RunSeconds(3);
  EXPECT_EQ(Fight().GetKilledNum(), 1);
  EXPECT_EQ(Fight().GetEnemyCountTotal(), 0);
  EXPECT_EQ(Fight().ExpGain(), 1);
}

TEST_F(BattleFlowTest, EndingOneSpeedBuffLeavesTheOtherOnesSlow) {
  // A walker of speed 3; buff 1 adds 2 to it, buff 2 halves it. Each speed code sets the speed afresh.
  const std::shared_ptr<IEnemy> walker = Bring(kWalker, Vec2(15, 6), 1000);
  const std::shared_ptr<ICharacterAttr> attr = walker->GetCharacterAttr();
  walker->AddBattleBuff(1, 1, nullptr, {});
  walker->AddBattleBuff(2, 1, nullptr, {});
  // The later buff starts from the base speed and not from the raised one: 3 × 0.5 = 1.5, where
  // stacking would give (3 + 2) × 0.5 = 2.5.
  EXPECT_FLOAT_EQ(attr->NowMoveSpeed, 1.5f);
  // The copied shared pointer keeps the buff alive while RemoveBattleBuff, which gets a mere
  // reference, takes it out of the attributes.
  const std::shared_ptr<BaseBattleBuff> faster = *attr->BattleBuffMap.Find(1);
  walker->RemoveBattleBuff(*faster);
  EXPECT_FLOAT_EQ(attr->NowMoveSpeed, 1.5f) << "the slow that remains still holds";
  const std::shared_ptr<BaseBattleBuff> slower = *attr->BattleBuffMap.Find(2);
  walker->RemoveBattleBuff(*slower);
  EXPECT_FLOAT_EQ(attr->NowMoveSpeed, 3);
}

TEST_F(BattleFlowTest, EachLayerOfABuffAddsItsValueAndTheEndTakesAllBack) {
  // Buff 3 adds 1 to the speed a layer, up to three layers.
  const std::shared_ptr<IEnemy> walker = Bring(kWalker, Vec2(15, 6), 1000);
  const std::shared_ptr<ICharacterAttr> attr = walker->GetCharacterAttr();
  // One more for each layer on top of the base 3; the fourth call meets the limit of three layers
  // and the speed stays at 6.
  const std::vector<float> speeds = {4, 5, 6, 6};
  for (const float speed : speeds) {
    walker->AddBattleBuff(3, 1, nullptr, {});
    EXPECT_FLOAT_EQ(attr->NowMoveSpeed, speed);
  }
  const std::shared_ptr<BaseBattleBuff> stacked = *attr->BattleBuffMap.Find(3);
  // One removal ends all three layers at once: 6 goes back to 3, not to 5.
  walker->RemoveBattleBuff(*stacked);
  EXPECT_FLOAT_EQ(attr->NowMoveSpeed, 3);
}

}  // namespace
}  // namespace velmarsk
