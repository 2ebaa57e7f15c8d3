#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Engine/Scene/Scene.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/SpawningSystem.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Monster 900 is a minion and 901 a boss, both standing still; 902 has no row. Pickup 101 is a gold coin.
constexpr std::string_view kMonsters =
    "Id\tName\tAnimationType\tSkeletal\tType\tHP\tSpeed\n"
    "900\tbattle_monster_name_101\t1\tTestZombie\t1\t10\t0\n"
    "901\tbattle_monster_name_301\t1\tTestZombie\t3\t10\t0\n";
constexpr std::string_view kZombie = R"(<EnemySpriteModelBase animatorModel="Body" layer="Enemy">
  <CircleCollider radius="0.5" trigger="true"/>
  <Object name="Body">
    <EnemyAnimatorModel2 runMesh="Run" dieMesh="Run" attMesh="Run"/>
    <Flipbook name="Run" sprite="Image/Fight/Effect/Shadow" sortingLayer="Enemy"/>
  </Object>
</EnemySpriteModelBase>)";

/// A spawn rule: what, how many, how often and the chance to skip, at a fixed point right of the role.
std::string Rule(int id, std::string_view target, int count, int speed, int skipChance) {
  return std::to_string(id) + "\t" + std::string(target) + "\t" + std::to_string(count) + "\t0|0\t3\t12|" +
         std::to_string(id % 10) + "\t" + std::to_string(speed) + "\t" + std::to_string(skipChance) + "\t\n";
}

/// The battle, paused so that no weapon or timer acts; each test drives the spawning clock itself.
class SpawningSystemTest : public BattleFixture {
 protected:
  void EnterLevel(std::string_view rules, std::string_view rounds, std::string_view level = "1|10000|10000",
                  float levelHp = 1) {
    AddContent("Prefab/Fight/Enemy0/TestZombie.xml", kZombie);
    AddTable("tbbattlemonstergroup", kMonsters);
    AddTable("tbbattlecreatemonster",
             "Id\tTargetRefresh\tMonsterNum\tAnchor\tPositionType\tPositionParam\tSpeed\tOperatePro\tDropElement\n" +
                 std::string(rules));
    AddTable("tbbattlecreateround", "Id\tTime\tMonster\tBoss\n" + std::string(rounds));
    AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\tMonsterHp\tMonsterAtk\n1\t1\tZombieArena\t" +
                                      std::string(level) + "\t" + std::to_string(levelHp) + "\t1");
    EnterBattle(1);
    Fight().PauseFight();
  }

  static SpawningSystem& Spawning() { return *Fight().Spawning(); }
  /// One second of the round clock and the two late frames that work through its batch.
  static void Second() {
    Spawning().OnUpdate1000ms();
    Spawning().OnLateUpdate();
    Spawning().OnLateUpdate();
  }
  static int Drops() { return static_cast<int>(Scene::Instance().FindComponents<DropElementBase>().size()); }
};

struct Cadence {
  int duration;
  int speed;
  int skipChance;
  int spawns;
};

void PrintTo(const Cadence& cadence, std::ostream* out) {
  *out << cadence.duration << " s at speed " << cadence.speed << ", skip " << cadence.skipChance;
}

class SpawningCadenceTest : public SpawningSystemTest, public ::testing::WithParamInterface<Cadence> {};

TEST_P(SpawningCadenceTest, AnEntryActsOnTheTicksOfItsSpeedUntilItsDurationEnds) {
  const Cadence& cadence = GetParam();
  EnterLevel(Rule(1, "Monster|900", 1, cadence.speed, cadence.skipChance),
             "1\t30\t1|" + std::to_string(cadence.duration) + "|1|10000|10000\t");
  for (int second = 0; second < 8; ++second) {
    Second();
  }
  EXPECT_EQ(Fight().GetEnemyCountTotal(), cadence.spawns);
}

INSTANTIATE_TEST_SUITE_P(Entries, SpawningCadenceTest,
                         ::testing::Values(Cadence{1, 1, 0, 1},       // once
                                           Cadence{5, 0, 0, 1},       // its first tick only, though active five
                                           Cadence{6, 2, 0, 3},       // ticks 0, 2 and 4
                                           Cadence{4, -1, 0, 4},      // every tick
                                           Cadence{3, 1, 10000, 3},   // 10000 never skips
                                           Cadence{3, 1, 9999, 0}));  // 9999 almost always does

TEST_F(SpawningSystemTest, FiveHandlersActInALateFrameTheBossFirstAndTheRestCarriesOver) {
  std::vector<std::vector<int>> bossStarts;
  EventCenter::Instance().On<std::vector<int>>(EventId::BATTLE_BOSS_START,
                                               {this, [&](const std::vector<int>& ids) { bossStarts.push_back(ids); }});
  EnterLevel(Rule(1, "Element|101", 1, 1, 0) + Rule(2, "Element|101", 1, 1, 0) + Rule(3, "Monster|900", 1, 1, 0) +
                 Rule(4, "Monster|900", 1, 1, 0) + Rule(5, "Monster|900", 1, 1, 0) + Rule(6, "Monster|901", 1, 1, 0),
             "1\t30\t1|2|1|10000|10000,1|2|2|10000|10000,1|2|3|10000|10000,1|2|4|10000|10000,1|2|5|10000|10000,"
             "1|1|6|10000|10000\t6");
  Spawning().OnUpdate1000ms();
  Spawning().OnLateUpdate();
  // The boss waits behind its ring; the three minions and the first coin came, the second coin did not.
  EXPECT_THAT(bossStarts, ElementsAre(ElementsAre(901)));
  EXPECT_EQ(Fight().GetEnemyCountTotal(), 3);
  EXPECT_EQ(Drops(), 1);

  // A new second before the batch was done: the second coin joins this second's batch, with the other four.
  Spawning().OnUpdate1000ms();
  Spawning().OnLateUpdate();
  EXPECT_EQ(Fight().GetEnemyCountTotal(), 6);
  EXPECT_EQ(Drops(), 3);
}

TEST_F(SpawningSystemTest, ARoundEndsTheTickAfterItsTimeButABossRoundOnlyWithItsLastBoss) {
  int roundEnds = 0;
  int bossExits = 0;
  EventCenter::Instance().On(EventId::BATTLE_ROUND_END, {this, [&] { ++roundEnds; }});
  EventCenter::Instance().On(EventId::BATTLE_BOSS_EXIT, {this, [&] { ++bossExits; }});
  EnterLevel(Rule(1, "Monster|900", 1, 0, 0) + Rule(2, "Monster|901", 1, 0, 0),
             "1\t3\t1|1|1|15000|10000\t\n2\t2\t1|1|2|10000|10000\t2", "1|5000|10000,2|10000|10000", 1.5f);
  Second();
  ASSERT_EQ(Fight().GetEnemies().size(), 1U);
  // 5000 and 15000 per 10000 of a level that multiplies health by 1.5.
  const auto attr = std::dynamic_pointer_cast<EnemyAttr>(Fight().GetEnemies()[0]->GetCharacterAttr());
  EXPECT_FLOAT_EQ(attr->HpFix, 0.5f * 1.5f * 1.5f);

  Second();
  Second();
  EXPECT_EQ(Fight().GetRound(), 1);
  Second();
  EXPECT_EQ(Fight().GetRound(), 2);
  EXPECT_EQ(roundEnds, 1);
  EXPECT_EQ(Fight().GetRoundTime(), 1);

  // The boss climbs out two seconds of running battle later, and its round outlasts its time.
  Fight().ResumeFight();
  RunSeconds(2.2f);
  Fight().PauseFight();
  ASSERT_TRUE(Fight().GetBoss(901) || Fight().GetEnemyCount(FightConst::CharacterType::Boss) == 1);
  for (int second = 0; second < 5; ++second) {
    Second();
  }
  EXPECT_EQ(Fight().GetRound(), 2);
  EXPECT_EQ(bossExits, 0);

  for (const std::shared_ptr<IEnemy>& enemy : Fight().GetEnemies()) {
    enemy->ExecuteKill(true);
  }
  Second();
  EXPECT_EQ(bossExits, 1);
  EXPECT_EQ(Fight().GetRoundTotalTime(), 0);
}

TEST_F(SpawningSystemTest, ABossThatCannotBeBuiltCountsAsDeadAndTheLastRoundLeadsToVictory) {
  EnterLevel(Rule(1, "Monster|902", 1, 0, 0), "1\t2\t1|1|1|10000|10000\t1");
  Second();
  Fight().ResumeFight();
  RunSeconds(2.2f);
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("cannot be built")));
  Fight().PauseFight();
  Second();
  EXPECT_EQ(Fight().GetRoundTotalTime(), 0);

  // No enemy is left: the victory timer marks the end and the result opens after the tuning row's two seconds.
  Fight().ResumeFight();
  RunSeconds(1.1f);
  EXPECT_TRUE(UIManager::Instance().DisAble);
  RunSeconds(2.1f);
  EXPECT_FALSE(UIManager::Instance().DisAble);
  EXPECT_TRUE(Fight().IsPause);
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIDataInfo::BattleCleared) ||
              std::ranges::any_of(
                  errors, [](const std::string& error) { return error.find("BattleCleared") != std::string::npos; }));
}

TEST_F(SpawningSystemTest, LeavingTheBattleBeforeItsResultOpensNothingAndUnblocksTheWindows) {
  EnterLevel(Rule(1, "Element|101", 1, 0, 0), "1\t1\t1|1|1|10000|10000\t");
  Fight().ResumeFight();
  RunSeconds(3.2f);
  ASSERT_TRUE(UIManager::Instance().DisAble);
  Fight().Release();
  EXPECT_FALSE(UIManager::Instance().DisAble);
  RunSeconds(3);
  EXPECT_FALSE(UIManager::Instance().IsOpen(UIDataInfo::BattleCleared));
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(SpawningSystemTest, AMalformedLevelNamesItsCell) {
  AddTable("tbbattlelevelmain", "Id\tType\tMapRes\tMonster\n1\t1\tZombieArena\t1|10000");
  EnterBattle(1);
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("TbBattleLevelMain 1 Monster")));
}

}  // namespace
}  // namespace velmarsk
