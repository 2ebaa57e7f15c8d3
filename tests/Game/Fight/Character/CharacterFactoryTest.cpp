#include <memory>

#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class CharacterFactoryTest : public GameTest {
 protected:
  CharacterFactoryTest() {
    AddTable("tbbattlemonstergroup",
             "Id\tName\tAnimationType\tSkeletal\n"
             "101\tkey\t3\tZombie_Walker\n"
             "102\tkey\t4\tZombie_Runner\n"
             "103\tkey\t0\tZombie_Crawler\n");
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
  for (const int id : {999, 101, 102, 103}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(factory.CreateEnemy(std::make_shared<EnemyBuildParam>(id)), nullptr);
  }
  EXPECT_EQ(FightManager::Instance().GetEnemyCount(), 0);
  EXPECT_EQ(FightManager::Instance().GetEnemyCountTotal(), 0);
}

}  // namespace
}  // namespace velmarsk
