#include <memory>

#include "Game/Fight/Attributes/ICharacterAttr.h"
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
    AddTable("tbbattlelevelmain",
             "Id\tType\tMapRes\tMonster\tMonsterHp\tMonsterAtk\n1\t1\tZombieArena\t1|10000|10000\t1\t1");
    AddTable("tbbattlecreateround", "Id\tTime\tMonster\tBoss\n1\t1000\t1|1|1|10000|10000\t");
    AddTable("tbbattlecreatemonster",
             "Id\tTargetRefresh\tMonsterNum\tAnchor\tPositionType\tPositionParam\tSpeed\tOperatePro\n"
             "1\tElement|101\t1\t0|0\t3\t10|10\t0\t10000");
    EnterBattle(1);
    role = Fight().GetMainRole();
  }

  std::shared_ptr<IEnemy> Bring(int group, Vec2 at, float hpFix = 1) {
    auto param = std::make_shared<EnemyBuildParam>(group);
    param->SpawnPosition = Vec3(at, 0);
    param->HpFix = hpFix;
    param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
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

}  // namespace
}  // namespace velmarsk
