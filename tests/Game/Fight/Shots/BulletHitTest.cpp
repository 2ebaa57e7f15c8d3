#include <memory>

#include <gtest/gtest.h>

#include "Engine/Base/Time.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/RayBullet.h"
#include "Support/GameTest.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

/// Counts the hits that reach it.
class CountedEnemy : public StillEnemy {
 public:
  using StillEnemy::DealDamage;
  void DealDamage(const std::shared_ptr<AbstractBullet>& /*bullet*/) override { ++hits; }

  int hits = 0;
};

class BulletHitTest : public GameTest {
 protected:
  BulletHitTest() { StartFramework(); }

  /// A beam, which any number of targets may be in reach of, that first hits each `delay` after it came in (at once
  /// for 0) and then every `interval`.
  static std::shared_ptr<RayBullet> Beam(float delay, float interval) {
    auto stats = std::make_shared<WeaponAttribute>(300101);
    stats->DmgInterval = interval;
    auto weapon = std::make_shared<IdleWeapon>();
    weapon->SetWeaponAttr(stats);
    auto beam = std::make_shared<RayBullet>();
    beam->OwnerWeapon = weapon;
    beam->BulletAttribute = std::make_shared<BulletAttr>(300111);
    beam->BulletAttribute->DmgDelay = delay;
    beam->BulletAttribute->InitMaxPenetrate(-1);
    return beam;
  }

  /// The beam's frames, as its projectile gives them.
  void Fly(AbstractBullet& beam, float seconds) {
    for (float flown = 0; flown < seconds - 1e-4f; flown += Time::kFixedStep) {
      RunFrames();
      beam.OnUpdate();
    }
  }
};

TEST_F(BulletHitTest, EachTargetInReachIsHitOnItsOwnClockUntilItLeaves) {
  const auto beam = Beam(0, 0.5f);
  const auto first = std::make_shared<CountedEnemy>();
  const auto second = std::make_shared<CountedEnemy>();
  const auto third = std::make_shared<CountedEnemy>();

  beam->StartRayShoot(first);
  EXPECT_EQ(first->hits, 1) << "without a delay the first hit lands on entry";
  Fly(*beam, 0.2f);
  beam->StartRayShoot(second);
  beam->StartRayShoot(third);
  Fly(*beam, 0.4f);  // 0.6 s
  EXPECT_EQ(first->hits, 2);
  EXPECT_EQ(second->hits, 1);
  EXPECT_EQ(third->hits, 1);

  beam->RemoveLine(second);  // the middle one of three leaves
  Fly(*beam, 0.3f);          // 0.9 s: the pass that settles its leaving still hits it, as it was due
  EXPECT_EQ(second->hits, 2);
  EXPECT_EQ(third->hits, 2);
  Fly(*beam, 0.5f);  // 1.4 s
  EXPECT_EQ(first->hits, 3);
  EXPECT_EQ(second->hits, 2) << "gone, it has no clock";
  EXPECT_EQ(third->hits, 3) << "the one after it keeps its own";

  beam->StartRayShoot(second);
  EXPECT_EQ(second->hits, 3) << "back in reach, it is hit again at once";
  Fly(*beam, 0.3f);
  EXPECT_EQ(second->hits, 3) << "and then on a clock of its own";
}

TEST_F(BulletHitTest, ADelayedFirstHitLandsOnceForEachTarget) {
  const auto beam = Beam(0.3f, 10);
  const auto first = std::make_shared<CountedEnemy>();
  const auto second = std::make_shared<CountedEnemy>();

  beam->StartRayShoot(first);
  Fly(*beam, 0.1f);
  beam->StartRayShoot(second);
  EXPECT_EQ(first->hits + second->hits, 0);
  Fly(*beam, 0.25f);
  EXPECT_EQ(first->hits, 1);
  EXPECT_EQ(second->hits, 0);
  Fly(*beam, 0.1f);
  EXPECT_EQ(second->hits, 1);
  Fly(*beam, 1);
  EXPECT_EQ(first->hits, 1);
  EXPECT_EQ(second->hits, 1);
}

}  // namespace
}  // namespace velmarsk
