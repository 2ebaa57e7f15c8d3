#include <memory>
#include <vector>

#include "Core/Pool/PoolManager.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/CharacterSystem.h"
#include "Game/Fight/Systems/StatisticsSystem.h"
#include "Support/GameTest.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

/// Records each update in a shared log: its own number, or -1 for the role.
class LoggedEnemy : public StillEnemy {
 public:
  // The log is kept by reference, so it must outlive the last update of the enemy.
  LoggedEnemy(int number, std::vector<int>& log) : _number(number), _log(log) {}

  void OnUpdate() override { _log.push_back(_number); }

 private:
  int _number;
  std::vector<int>& _log;
};

class LoggedRole : public StillRole {
 public:
  explicit LoggedRole(std::vector<int>& log) : _log(log) {}

  void OnUpdate() override { _log.push_back(-1); }

 private:
  std::vector<int>& _log;
};

class CharacterSystemTest : public GameTest {
 protected:
  CharacterSystemTest() {
    StartFramework();
    Fight().CreateSystems();
    _system = Fight().Characters();
    _system->SetMainRole(std::make_shared<LoggedRole>(_log));
  }

  static FightManager& Fight() { return FightManager::Instance(); }

  // Numbers start at 0 in each call, so a second call in one test would repeat them and blur what
  // the log says.
  void AddEnemies(int count) {
    for (int i = 0; i < count; ++i) {
      auto enemy = std::make_shared<LoggedEnemy>(i, _log);
      _enemies.push_back(enemy);
      _system->AddEnemy(enemy);
    }
  }

  /// The enemies that one frame updated, as [first, last]; the role's entry is checked and dropped.
  std::pair<int, int> Frame() {
    _log.clear();
    _system->OnUpdate();
    EXPECT_FALSE(_log.empty());
    EXPECT_EQ(_log.front(), -1) << "the role comes first, every frame";
    // Only the role was logged, so there is no enemy range to report; {-1, -1} cannot be mistaken
    // for enemy numbers, which start at 0.
    if (_log.size() < 2) {
      return {-1, -1};
    }
    return {_log[1], _log.back()};
  }

  std::vector<int> _log;
  std::vector<std::shared_ptr<LoggedEnemy>> _enemies;
  CharacterSystem* _system = nullptr;
};

TEST_F(CharacterSystemTest, EnemiesAreUpdatedInSlicesOfAHundredAndTheRoleEveryFrame) {
  // 250 enemies take three frames: 0 to 99, 100 to 199 and 200 to 249. The log holds the role as
  // well, hence 101 entries for a full slice and 51 for the last, and the fourth frame starts over
  // at 0.
  AddEnemies(250);
  EXPECT_EQ(Frame(), std::make_pair(0, 99));
  EXPECT_EQ(_log.size(), 101u);
  EXPECT_EQ(Frame(), std::make_pair(100, 199));
  EXPECT_EQ(Frame(), std::make_pair(200, 249));
  EXPECT_EQ(_log.size(), 51u);
  EXPECT_EQ(Frame(), std::make_pair(0, 99));
}

TEST_F(CharacterSystemTest, WithoutEnemiesOnlyTheRoleIsUpdated) {
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Frame(), std::make_pair(-1, -1));
    EXPECT_EQ(_log.size(), 1u);
  }
  // A slice that started past the end falls back to the first enemy.
  AddEnemies(3);
  EXPECT_EQ(Frame(), std::make_pair(0, 2));
  EXPECT_EQ(Frame(), std::make_pair(0, 2));
}

TEST_F(CharacterSystemTest, AnEnemyRemovedTwiceLeavesTheOthersListed) {
  AddEnemies(5);
  // The number 99 lies outside 0 to 4, so the leaver would show up as the last entry if it were
  // still listed. The second removal must not take out one of the five others instead.
  auto leaver = std::make_shared<LoggedEnemy>(99, _log);
  _system->AddEnemy(leaver);
  _system->RemoveEnemy(leaver);
  _system->RemoveEnemy(leaver);
  EXPECT_EQ(_system->GetEnemyCount(), 5);
  EXPECT_EQ(Frame(), std::make_pair(0, 4));
}

TEST_F(CharacterSystemTest, TheRoleCountsAsOneAndUnknownKindsAsNone) {
  // The count for the role kind stays 1 even with no role set.
  _system->MainRole = nullptr;
  EXPECT_EQ(Fight().GetEnemyCount(FightConst::CharacterType::Role), 1);
  EXPECT_EQ(Fight().GetEnemyCount(FightConst::CharacterType::Boss), 0);
  EXPECT_EQ(Fight().GetEnemyCount(7), 0);
  EXPECT_EQ(Fight().GetBoss(3001), nullptr);
  EXPECT_FALSE(Fight().IsFullEnemy());
  AddEnemies(100);
  EXPECT_TRUE(Fight().IsFullEnemy());
  EXPECT_EQ(Fight().GetEnemies().size(), 100u);
}

TEST_F(CharacterSystemTest, WeaponDamageIsSummedByGroup) {
  Fight().AddMainRoleWeaponDamage(1110, 5);
  Fight().AddMainRoleWeaponDamage(121, 2);
  Fight().AddMainRoleWeaponDamage(1110, 7);
  const OrderedMap<int, int>* damage = Fight().GetRoleDamageDictionary();
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(*damage, (OrderedMap<int, int>{{1110, 12}, {121, 2}}));
}

TEST_F(CharacterSystemTest, RemovingAllEnemiesEndsEachOnceWhileTheyLeaveTheList) {
  AddEnemies(3);
  std::vector<Ref<GameObject>> views;
  for (const auto& enemy : _enemies) {
    // The three enemies share one name and therefore one pool.
    enemy->ObjName = "Prefab/Fight/Enemy0/Zombie_Walker";
    views.push_back(Spawn(R"(<Object/>)"));
    enemy->SetGameObject(views.back());
  }
  // Enemy 1 dies ahead of the sweep, yet the total below is 3 and not 4: a death is counted once.
  _enemies[1]->DealDie(false);
  Fight().RemoveAllEnemy(false);

  EXPECT_EQ(Fight().GetEnemyCount(), 0);
  EXPECT_EQ(Fight().GetKilledNum(), 3);
  for (size_t i = 0; i < _enemies.size(); ++i) {
    EXPECT_TRUE(_enemies[i]->BeKilled);
    EXPECT_TRUE(views[i]);
  }
  // All three rest in the pool of their template, the last one pushed first out.
  EXPECT_EQ(PoolManager::Instance().Get("Prefab/Fight/Enemy0/Zombie_Walker"), views[0]);
}

TEST_F(CharacterSystemTest, TheReleaseDestroysTheViewsOfEveryActor) {
  AddEnemies(2);
  std::vector<Ref<GameObject>> views;
  for (const auto& enemy : _enemies) {
    views.push_back(Spawn(R"(<Object/>)"));
    enemy->SetGameObject(views.back());
  }
  const Ref<GameObject> roleView = Spawn(R"(<Object/>)");
  _system->MainRole->SetGameObject(roleView);
  _system->Release();
  // The frames let the destruction finish; a Ref to a destroyed object then tests false.
  RunFrames();

  EXPECT_FALSE(roleView);
  EXPECT_TRUE(_system->MainRole->BeKilled);
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_FALSE(views[i]);
    EXPECT_TRUE(_enemies[i]->BeKilled);
  }
}

class KilledActor : public StillActor<ICharacter> {
 public:
  FightConst::Faction Faction() const override { return FightConst::Faction::TeamEnemy; }
};

TEST_F(CharacterSystemTest, AKillRecyclesTheViewUnderItsNameAndABindingRevivesTheActor) {
  auto bare = std::make_shared<KilledActor>();
  bare->ObjName = "Prefab/Fight/Enemy0/Zombie_Walker";
  // Without a view the kill only marks the actor, and the pool under its name stays empty.
  bare->ExecuteKill(false);
  EXPECT_TRUE(bare->BeKilled);
  EXPECT_FALSE(PoolManager::Instance().Get(bare->ObjName));

  auto actor = std::make_shared<KilledActor>();
  actor->ObjName = bare->ObjName;
  const Ref<GameObject> view = Spawn(R"(<Object pos="3 4"/>)");
  actor->SetGameObject(view);
  EXPECT_FALSE(actor->BeKilled);
  actor->ExecuteKill(true);
  EXPECT_TRUE(actor->BeKilled);
  // Get also takes the view out of the pool again, which leaves it free for the second binding
  // below.
  EXPECT_EQ(PoolManager::Instance().Get(actor->ObjName), view);

  // This binding is the one that revives: BeKilled was true from the kill and turns false.
  actor->SetGameObject(view);
  EXPECT_FALSE(actor->BeKilled);
  // Unlike a kill, the release destroys the view, so the handle is empty after the frames.
  actor->Release();
  EXPECT_TRUE(actor->BeKilled);
  RunFrames();
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace velmarsk
