#include "Core/Pool/PoolManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Car/CarElementTest.h"
#include "Game/Car/Driver/CarModelData.h"
#include "Game/Car/Element/SkeletalMapElementLogic.h"
#include "Game/Car/Weapon/CarSimpleBulletLogic.h"
#include "Game/Car/Weapon/CarSimpleWeaponModule.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"

namespace velmarsk {
namespace {

/// The car's first gun.
constexpr int kGun = 500101;

class CarWeaponTest : public CarElementTest {
 protected:
  CarWeaponTest() {
    data->WeaponAttr = std::make_shared<WeaponAttribute>(kGun);
    muzzle = Spawn(R"(<Object name="Muzzle" pos="0 1.6"/>)");
    gun.Init(data, muzzle);
    gun.OnFire = {muzzle.Get(), [this] { ++shots; }};
  }

  void SetCooldown(float seconds) { data->WeaponAttr->WeaponCd = seconds; }

  /// The gun's turn in each of that many frames.
  void Shoot(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      gun.OnUpdate();
    }
  }

  /// Bullets ride on the muzzle.
  Ref<GameObject> FlyingBullet() const {
    const Ref<CarSimpleBulletBase> bullet = muzzle->GetComponentInChildren<CarSimpleBulletBase>();
    return bullet ? Ref<GameObject>(bullet->Object()) : nullptr;
  }

  std::shared_ptr<CarModelData> data = std::make_shared<CarModelData>();
  Ref<GameObject> muzzle;
  CarSimpleWeaponModule gun;
  int shots = 0;
};

TEST_F(CarWeaponTest, ItShootsOnceEachCooldownWhetherOrNotThereIsATarget) {
  struct Case {
    float cooldown;
    int frames;
    int attempts;
  };
  // At 0.5 s a frame of 0.02 s, the 26th frame finds 0.5 s counted before it and acts; then the count begins again.
  for (const auto& [cooldown, frames, attempts] :
       {Case{0, 10, 10}, Case{0.5f, 25, 0}, Case{0.5f, 26, 1}, Case{0.5f, 52, 2}}) {
    SCOPED_TRACE(fmt::format("{} s, {} frames", cooldown, frames));
    CarSimpleWeaponModule fresh;
    fresh.Init(data, muzzle);
    SetCooldown(cooldown);
    int ready = 0;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      ready += fresh.IsCdTime() ? 0 : 1;
    }
    EXPECT_EQ(ready, attempts);
  }
}

TEST_F(CarWeaponTest, ItPicksTheFirstLivingZombieAheadOnScreenAndKeepsItTillItDies) {
  SetCooldown(0);
  Place("Zombie1", {-6, 0});
  // The right edge of the screen, under the buttons, is left out: this camera's search ends at x 15.6.
  Place("Zombie2", {17, 0});
  RunFrames(3);
  Shoot(1);
  EXPECT_EQ(gun.Target(), nullptr);
  EXPECT_EQ(shots, 0);

  const Ref<GameObject> ahead = Place("Zombie3", {9, 0});
  RunFrames(3);
  Shoot(1);
  ASSERT_NE(gun.Target(), nullptr);
  EXPECT_EQ(&gun.Target()->View().Object(), ahead.Get());
  EXPECT_EQ(shots, 1);

  // Walked behind the muzzle, it is no new find, but it stays the target.
  ahead->SetPosition(Vec2(-3, 0));
  Shoot(1);
  EXPECT_EQ(&gun.Target()->View().Object(), ahead.Get());
  EXPECT_EQ(shots, 2);

  // Dead, it is let go without a shot.
  gun.Target()->StartFracture({0, 1}, 5);
  Shoot(1);
  EXPECT_EQ(gun.Target(), nullptr);
  EXPECT_EQ(shots, 2);
}

TEST_F(CarWeaponTest, ABulletReachesWhereItsZombieWasInAFifthOfASecond) {
  struct Case {
    float distance;
    float speed;
  };
  for (const auto& [distance, speed] : {Case{10, 50}, Case{2, 10}}) {
    SCOPED_TRACE(distance);
    SetCooldown(0);
    const Ref<GameObject> zombie = Place("Zombie1", {distance, 0});
    RunFrames(2);
    // The zombie shuffles and settles, so the muzzle is put that far from where it is to be hit.
    muzzle->SetPosition(Vec2(zombie->Find("HitPoint")->Position()) - Vec2(distance, 0));
    gun.OnUpdate();
    const Ref<GameObject> bullet = FlyingBullet();
    ASSERT_TRUE(bullet);
    const CarSimpleBulletLogic& logic = *bullet->GetComponent<CarSimpleBulletBase>()->UILogic<CarSimpleBulletLogic>();
    EXPECT_TRUE(logic.IsFlying());
    EXPECT_NEAR(glm::length(bullet->GetComponent<RigidBody>()->Velocity()), speed, 0.01f);
    EXPECT_NEAR(bullet->Find("Body")->Rotation(), AngleOf(bullet->GetComponent<RigidBody>()->Velocity()), 0.01f)
        << "it points where it flies";
    zombie->Destroy();
    PoolManager::Instance().Push(CarSimpleWeaponModule::kBulletPath, bullet);
    RunFrames();
  }
}

TEST_F(CarWeaponTest, ABulletFromADrivingCarFliesOnTopOfTheCarsPace) {
  SetCooldown(0);
  const Ref<GameObject> car = Spawn(R"(<Object><RigidBody gravityScale="0"/><CircleCollider radius="0.2"/></Object>)");
  muzzle->SetParent(car, Keep::World);
  car->GetComponent<RigidBody>()->SetVelocity({30, 0});
  const Ref<GameObject> zombie = Place("Zombie1", {10, 0});
  RunFrames(2);
  gun.OnUpdate();
  const Ref<GameObject> bullet = FlyingBullet();
  ASSERT_TRUE(bullet);
  const Vec2 own = (Vec2(zombie->Find("HitPoint")->Position()) - Vec2(muzzle->Position())) * 5.0f;
  const Vec2 velocity = bullet->GetComponent<RigidBody>()->Velocity();
  EXPECT_NEAR(velocity.x, own.x + 30, 1.5f);
  EXPECT_NEAR(velocity.y, own.y, 1.5f);
}

TEST_F(CarWeaponTest, ABulletKillsTheZombieItMeetsAndGoesBackToThePool) {
  SetCooldown(0);
  const Ref<GameObject> zombie = Place("Zombie1", {8, 0});
  RunFrames(2);
  Shoot(1);
  SetCooldown(10);
  RunSeconds(0.3f);
  EXPECT_TRUE(zombie->GetComponent<SkeletalMapElementBase>()->UILogic<SkeletalMapElementLogic>()->IsZombieDead());
  const Ref<GameObject> pooled = PoolManager::Instance().Get(CarSimpleWeaponModule::kBulletPath);
  ASSERT_TRUE(pooled) << "the bullet rests in the pool";
  EXPECT_FALSE(pooled->GetComponent<CarSimpleBulletBase>()->UILogic<CarSimpleBulletLogic>()->IsFlying());
}

TEST_F(CarWeaponTest, ABulletThatMissesGoesBackToThePoolOnceWellOffScreen) {
  SetCooldown(0);
  const Ref<GameObject> zombie = Place("Zombie1", {8, 0});
  RunFrames(2);
  Shoot(1);
  SetCooldown(10);
  zombie->Destroy();
  const Ref<GameObject> bullet = FlyingBullet();
  ASSERT_TRUE(bullet);
  // It flies on at 40 units a second; the view ends at x 26.7.
  RunSeconds(0.5f);
  EXPECT_TRUE(bullet->IsActiveSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(bullet->IsActiveSelf());
  EXPECT_EQ(PoolManager::Instance().Get(CarSimpleWeaponModule::kBulletPath), bullet);
}

}  // namespace
}  // namespace velmarsk
