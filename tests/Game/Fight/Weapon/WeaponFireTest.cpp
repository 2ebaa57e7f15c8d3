#include <memory>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Core/Pool/PoolManager.h"
#include "Core/Util/Arguments.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Systems/WeaponSystem.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Fight/Weapon/BaseWeaponLogic.h"
#include "Game/Fight/Weapon/CommonWeaponBase.h"
#include "Game/Fight/Weapon/WeaponCar.h"
#include "Game/Fight/Weapon/WeaponHold.h"
#include "Game/Fight/Weapon/WeaponRayShoot.h"
#include "Game/Fight/Weapon/WeaponsFactory.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using namespace FightConst;

/// Notes each projectile that a shot asks for: where it aims and at which angle offset.
class ProbeWeapon final : public AbstractWeapon {
 public:
  struct Shot {
    Vec3 aim;
    float angle;
  };

  void FireCreateOnce(Vec3 targetPosition, float angle, const std::shared_ptr<ICharacter>& /*target*/) override {
    shots.push_back({targetPosition, angle});
  }

  void Angles(int count) { SetProjectileAngle(count); }
  const std::vector<float>& SplitAngles() const { return _splitAngles; }
  void ShootAt(Vec3 point, int shotNumber) { FireOnceTime(nullptr, point, shotNumber); }
  int ShotsFired() const { return _shotsFired; }
  bool Firing() const { return _isStartFire; }
  const std::vector<EventTrigger>* Triggers() const { return _eventTriggers.get(); }
  void StopCycle() { _isStartFire = false; }

  std::vector<Shot> shots;
};

class WeaponFireTest : public PlayerTest {
 protected:
  WeaponFireTest() {
    AddTable("tbbattleweaponnew",
             "WeaponId\tGroup\tTriggerType\tWeaponType\tUnitType\tTargetType\tTargetNum\tAttDmg\n"
             "1\t7\tNoTrigger\tShotCommon\tMonster\tEnemyNearest\tSingle\t10000\n"
             "2\t7\tNoTrigger\tShotCommon\tMonster\tRandomPos\tNoTarget\t10000\n"
             "3\t1110\tNoTrigger\tShotCommon\tMonster\tRandomPos\tNoTarget\t10000");
    AddTable("tbbattleattribute", "Id\tCalculateType\tValueType\n1015\tadd\t10000");
    // The player's tuning, and the drops' that CreateSystems reads.
    AddTable("tbdataconfig",
             "Id\tValue\n503\t100101|60,100301|500,100101|40,102901|15000\n540\t3000|6000|9000\n534\t6|8|3");
    Start();
  }

  /// A weapon on row `id` with no owner and no node.
  static std::shared_ptr<ProbeWeapon> MakeWeapon(int id) {
    auto weapon = std::make_shared<ProbeWeapon>();
    weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(id));
    return weapon;
  }

  static void Frame(const AbstractWeapon& /*weapon*/, float seconds) { Time::BeginFrame(seconds); }
};

TEST_F(WeaponFireTest, SpreadsAShotByItsIntervalUnlessTheMaximumIsReached) {
  struct Case {
    int count;
    float interval;
    float maximum;
    std::vector<float> offsets;
  };
  const std::vector<Case> cases = {
      {1, 30, 40, {0}},
      {0, 30, 40, {0}},
      {3, 30, 40, {-20, 0, 20}},  // 30 x 2 passes 40: 40 / 2
      {3, 10, 90, {-10, 0, 10}},  // 10 x 2 stays under 90
      {2, 10, 90, {-10, 0}},      // an even fan leans one step to the negative side
      {4, 10, 90, {-20, -10, 0, 10}},
      {5, 30, 120, {-60, -30, 0, 30, 60}},  // 30 x 4 equals 120: the maximum's share, also 30
      {4, 50, 90, {-60, -30, 0, 30}},       // 50 x 3 passes 90: 90 / 3
  };
  const auto weapon = MakeWeapon(1);
  for (const Case& c : cases) {
    weapon->GetWeaponAttr()->ShotAngelInterval = c.interval;
    weapon->GetWeaponAttr()->ShotMaxAngel = c.maximum;
    weapon->Angles(c.count);
    EXPECT_EQ(weapon->SplitAngles(), c.offsets) << c.count << " at " << c.interval << " up to " << c.maximum;
  }
}

TEST_F(WeaponFireTest, AShotAtAPointFiresItsFanAndAnnouncesOnlyTheCyclesFirstShot) {
  const auto weapon = MakeWeapon(1);
  WeaponAttribute& attr = *weapon->GetWeaponAttr();
  attr.ShotNumber = 3;
  attr.ShotAngelInterval = 15;
  attr.ShotMaxAngel = 360;
  int announced = 0;
  EventCenter::Instance().On<WeaponAttribute>(EventId::FireFirstTime, {this, [&](const WeaponAttribute& fired) {
                                                                         EXPECT_EQ(fired.WeaponId, 1);
                                                                         ++announced;
                                                                       }});
  const Vec3 point(30, -4, 0);
  weapon->ShootAt(point, 0);
  ASSERT_EQ(weapon->shots.size(), 3u);
  EXPECT_EQ(weapon->shots[0].angle, -15);
  EXPECT_EQ(weapon->shots[1].angle, 0);
  EXPECT_EQ(weapon->shots[2].angle, 15);
  for (const auto& shot : weapon->shots) {
    EXPECT_EQ(shot.aim, point);
  }
  EXPECT_EQ(announced, 1);

  // A shot number of its own overrides the weapon's.
  weapon->shots.clear();
  weapon->ShootAt(point, 1);
  ASSERT_EQ(weapon->shots.size(), 1u);
  EXPECT_EQ(weapon->shots[0].angle, 0);
  EXPECT_EQ(announced, 2);
}

TEST_F(WeaponFireTest, ASeriesStepsOneIntervalAfterTheStartAndEndsAfterItsShots) {
  // Shots fired after each frame of the cycle; -1 when the cycle has ended.
  struct Case {
    int shotTimes;
    float interval;
    float frame;
    std::vector<int> afterFrames;
  };
  const std::vector<Case> cases = {
      // 3 shots 0.2 s apart in frames of 0.1 s: at 0.2, 0.4 and 0.6 s; one more interval ends the cycle.
      {3, 0.2f, 0.1f, {0, 1, 1, 2, 2, 3, 3, -1}},
      // A frame longer than the interval fires one shot a frame and carries the rest over.
      {3, 0.2f, 0.3f, {1, 2, 3, -1}},
      // A single shot fires in the first frame and ends the cycle there.
      {1, 0.2f, 0.1f, {-1}},
  };
  for (const Case& c : cases) {
    const auto weapon = MakeWeapon(1);
    weapon->GetWeaponAttr()->ShotTimes = c.shotTimes;
    weapon->GetWeaponAttr()->ShootInterval = c.interval;
    weapon->StartFire();
    EXPECT_FALSE(weapon->IsFirstFire);
    std::vector<int> seen;
    for (size_t i = 0; i < c.afterFrames.size(); ++i) {
      Frame(*weapon, c.frame);
      weapon->UpdateFireTimes();
      seen.push_back(weapon->Firing() ? weapon->ShotsFired() : -1);
    }
    EXPECT_EQ(seen, c.afterFrames) << c.shotTimes << " shots " << c.interval << " s apart, frames of " << c.frame;
  }
}

TEST_F(WeaponFireTest, AStartDuringACycleDoesNotRestartIt) {
  const auto weapon = MakeWeapon(1);
  weapon->GetWeaponAttr()->ShotTimes = 3;
  weapon->GetWeaponAttr()->ShootInterval = 0.2f;
  weapon->StartFire();
  Frame(*weapon, 0.25f);
  weapon->UpdateFireTimes();
  ASSERT_EQ(weapon->ShotsFired(), 1);
  weapon->StartFire();
  Frame(*weapon, 0.15f);
  weapon->UpdateFireTimes();
  EXPECT_EQ(weapon->ShotsFired(), 2);  // 0.05 carried over + 0.15 = one more interval
}

TEST_F(WeaponFireTest, AnExpiredWeaponGoesDormantAndGivesItsNodeBackOnce) {
  const auto weapon = MakeWeapon(1);
  weapon->ObjName = "ProbeNode";
  const Ref<GameObject> node = GameObject::Create("ProbeNode");
  weapon->SetGameObject(node);
  weapon->GetWeaponAttr()->WeaponLife = 0.5f;
  weapon->GetWeaponAttr()->ShotTimes = 3;
  weapon->GetWeaponAttr()->ShootInterval = 5;

  // Its life only runs from the first start.
  Frame(*weapon, 0.3f);
  weapon->UpdateWeaponLifeTime();
  weapon->StartFire();
  Frame(*weapon, 0.3f);
  weapon->UpdateWeaponLifeTime();
  EXPECT_EQ(weapon->GetGameObject(), node);
  Frame(*weapon, 0.3f);
  weapon->UpdateWeaponLifeTime();
  EXPECT_TRUE(weapon->IsFirstFire);
  EXPECT_FALSE(weapon->Firing());
  EXPECT_FALSE(weapon->GetGameObject());

  // Another weapon takes the node from the pool; recycling the first again must not take it away.
  const Ref<GameObject> reused = PoolManager::Instance().Get("ProbeNode");
  ASSERT_EQ(reused, node);
  weapon->Recycle();
  EXPECT_FALSE(PoolManager::Instance().Get("ProbeNode"));
  EXPECT_TRUE(node->IsActiveSelf());
}

TEST_F(WeaponFireTest, TheNodesViewBindsItsLogicToTheWeapon) {
  const auto weapon = MakeWeapon(2);
  const Ref<GameObject> node = GameObject::Create("ProbeNode");
  weapon->SetGameObject(node);
  const Ref<CommonWeaponBase> view = node->GetComponent<CommonWeaponBase>();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->UILogic<BaseWeaponLogic>());
  EXPECT_EQ(view->UILogic<BaseWeaponLogic>()->GetWeaponPos(), node->Position());
}

/// A node's logic runs the cooldown and starts its weapon; the weapon system is left out, so each start shows as a
/// running cycle that the test ends again.
TEST_F(WeaponFireTest, ANodeStartsItsWeaponAfterEachCooldownAndAPermanentOneOnce) {
  struct Case {
    float cooldown;
    float frame;
    std::vector<int> startFrames;
  };
  const std::vector<Case> cases = {
      // Cooldown 1 in frames of 0.25 s: it accumulates from the frame after the start (0.25 ... 1), and the
      // frame that finds 1 reached starts again.
      {1, 0.25f, {1, 6, 11}},
      // No cooldown: a new cycle every frame.
      {0, 0.25f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      // Permanent: once for the life of the weapon.
      {-1, 0.25f, {1}},
  };
  for (const Case& c : cases) {
    const auto weapon = MakeWeapon(2);
    weapon->GetWeaponAttr()->WeaponCd = c.cooldown;
    const Ref<GameObject> node = GameObject::Create("ProbeNode");
    weapon->SetGameObject(node);
    std::vector<int> starts;
    for (int frame = 1; frame <= 12; ++frame) {
      RunFrames(1, c.frame);
      if (weapon->Firing()) {
        starts.push_back(frame);
        weapon->StopCycle();
      }
    }
    EXPECT_EQ(starts, c.startFrames) << "cooldown " << c.cooldown;
    node->Destroy();
  }
}

TEST_F(WeaponFireTest, TheWeaponSystemAdvancesEveryCycleUnlessTheBattleIsPaused) {
  WeaponSystem system(FightManager::Instance());
  const auto first = MakeWeapon(1);
  const auto second = MakeWeapon(1);
  for (const auto& weapon : {first, second}) {
    weapon->GetWeaponAttr()->ShotTimes = 3;
    weapon->GetWeaponAttr()->ShootInterval = 0.2f;
    weapon->StartFire();
    system.AddWeapon(weapon);
  }
  system.AddWeapon(nullptr);
  EXPECT_TRUE(system.GetNoDieAbstractProjectiles(1).empty());

  FightManager::Instance().IsPause = true;
  Frame(*first, 0.2f);
  system.OnUpdate();
  EXPECT_EQ(first->ShotsFired(), 0);

  FightManager::Instance().IsPause = false;
  system.OnUpdate();
  EXPECT_EQ(first->ShotsFired(), 1);
  EXPECT_EQ(second->ShotsFired(), 1);

  system.RemoveWeapon(first);
  system.OnUpdate();
  EXPECT_EQ(first->ShotsFired(), 1);
  EXPECT_EQ(second->ShotsFired(), 2);
}

TEST_F(WeaponFireTest, EveryWeaponOfAGroupTakesTheGroupsModifiersAndSharesItsTriggers) {
  const auto group = std::make_shared<WeaponGroupAttrData>(7);
  group->AddOneSkillAttributeData(SkillAttributeData(AttributeCode::DamageCoefficient, 2500));
  group->IsChangedEventList = true;
  const auto first = MakeWeapon(1);
  const auto second = MakeWeapon(1);
  first->UpdateAttrByWeaponGroupData(group);
  // The first weapon cleared the flag; the second, which joined later, still gets the group's triggers.
  second->UpdateAttrByWeaponGroupData(group);
  for (const auto& weapon : {first, second}) {
    EXPECT_FLOAT_EQ(weapon->GetWeaponAttr()->DamageRatio, 1.25f);
    EXPECT_EQ(weapon->Triggers(), &group->EventTriggerList);
  }
  EXPECT_FALSE(group->IsChangedEventList);
}

TEST_F(WeaponFireTest, AWeaponIdWithoutARowMakesNoWeapon) {
  WeaponsFactory factory;
  EXPECT_EQ(factory.CreateWeaponWithId(999), nullptr);
}

/// A beam, a body-borne bullet and a road shell all need a character to start from or ride on: without one a shot
/// makes nothing (a made projectile would register with the weapon system and show up here).
TEST_F(WeaponFireTest, KindsThatNeedATargetFireNothingWithoutOne) {
  const std::vector<std::shared_ptr<AbstractWeapon>> kinds = {
      std::make_shared<WeaponRayShoot>(), std::make_shared<WeaponBodyHold>(), std::make_shared<WeaponCar>()};
  FightManager::Instance().CreateSystems();
  for (const auto& weapon : kinds) {
    weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(1));
    weapon->GetWeaponAttr()->UnitType = UnitTypeEnum::Bullet;
    weapon->SetGameObject(GameObject::Create("ProbeNode"));
    weapon->FireCreateOnce(Vec3(10, 3, 0), 0, nullptr);
    EXPECT_TRUE(FightManager::Instance().GetNoDieAbstractProjectiles(1).empty());
  }
}

TEST_F(WeaponFireTest, OnlyTheMainGunHearsTheBattleScreensTouchAlsoOnAReusedNode) {
  const Ref<GameObject> node = GameObject::Create("ProbeNode");
  const auto main = MakeWeapon(3);
  main->SetGameObject(node);
  EventCenter::Instance().Emit<Arguments>(EventId::BattleMainTouchChanged, Arguments{true, Vec3(4, -2, 0)});
  EXPECT_TRUE(main->IsLockTouchDown);
  EXPECT_EQ(main->LockTouchPos, Vec3(4, -2, 0));
  EventCenter::Instance().Emit<Arguments>(EventId::BattleMainTouchChanged, Arguments{false, Vec3(1, 1, 0)});
  EXPECT_FALSE(main->IsLockTouchDown);

  const auto other = MakeWeapon(2);
  other->SetGameObject(node);
  EventCenter::Instance().Emit<Arguments>(EventId::BattleMainTouchChanged, Arguments{true, Vec3(4, -2, 0)});
  EXPECT_FALSE(other->IsLockTouchDown);
  EXPECT_FALSE(main->IsLockTouchDown);
}

}  // namespace
}  // namespace velmarsk
