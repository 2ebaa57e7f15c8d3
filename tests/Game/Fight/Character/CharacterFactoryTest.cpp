/*
 * Checks how an enemy build parameter becomes an enemy: the parameter keeps an id and the asset
 * name of its table row, and the character factory returns an enemy known to the fight manager, or
 * nullptr. The fixture adds its table before the framework starts and creates the fight systems
 * after that, so the tests begin with no enemies.
 */
#include <memory>

#include "Engine/Base/Error.h"
#include "Engine/Scene/Scene.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Enemy/CommonEnemyBase.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class CharacterFactoryTest : public GameTest {
 protected:
  CharacterFactoryTest() {
    AddTable("tbbattlemonstergroup",
             "Id\tName\tAnimationType\tSkeletal\tMonsterSkill\n"
             "101\tkey\t3\tZombie_Walker\t\n"
             "102\tkey\t4\tZombie_Runner\t\n"
             "103\tkey\t0\tZombie_Crawler\t\n"
             "104\tkey\t1\tZombie_Walker\t\n"
             "105\tkey\t1\tZombie_Walker\t777\n");
    StartFramework();
    FightManager::Instance().CreateSystems();
  }
};

TEST_F(CharacterFactoryTest, TheParameterNamesTheRowsAsset) {
  EXPECT_EQ(EnemyBuildParam(101).AssetName, "Zombie_Walker");
  EXPECT_EQ(EnemyBuildParam(101).SpecID, 101);
  EXPECT_EQ(EnemyBuildParam(999).AssetName, "");
  EXPECT_EQ(RoleBuildParam(1001).AssetName, "MimicZombie");
}

TEST_F(CharacterFactoryTest, NoEnemyComesOfAMissingRowOrAnUnknownAnimationKind) {
  ICharacterFactory& factory = Factory::GetCharacterFactory();
  EXPECT_EQ(factory.CreateEnemy(nullptr), nullptr);
  // 999 has no row; 101, 102 and 103 have rows with animation types 3, 4 and 0, and none of these
  // gives an enemy. Row 104 below has type 1, which does.
  for (const int id : {999, 101, 102, 103}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(factory.CreateEnemy(std::make_shared<EnemyBuildParam>(id)), nullptr);
  }
  EXPECT_EQ(FightManager::Instance().GetEnemyCount(), 0);
  EXPECT_EQ(FightManager::Instance().GetEnemyCountTotal(), 0);
}

TEST_F(CharacterFactoryTest, AnEnemyWhoseSkillHasNoRowLeavesNothingInTheArena) {
  ICharacterFactory& factory = Factory::GetCharacterFactory();
  ASSERT_NE(factory.CreateEnemy(std::make_shared<EnemyBuildParam>(104)), nullptr);
  EXPECT_EQ(FightManager::Instance().GetEnemyCount(), 1);
  // Counts the components in the scene itself, so a leftover object shows even if the manager
  // never counted it.
  const auto walkers = [] { return Scene::Instance().FindComponents<CommonEnemyBase>().size(); };
  EXPECT_EQ(walkers(), 1u);
  // Row 105 matches 104 except for skill 777.
  EXPECT_THROW(factory.CreateEnemy(std::make_shared<EnemyBuildParam>(105)), Error);
  EXPECT_EQ(walkers(), 1u) << "the half-built one is gone";
  EXPECT_EQ(FightManager::Instance().GetEnemyCount(), 1);
}

}  // namespace
}  // namespace velmarsk
