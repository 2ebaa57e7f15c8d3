/*
 * Takes a projectile made with a null bullet through its whole life: InitialProject already marks
 * it for removal, and the launch, update and recycling that follow have to manage without a bullet
 * and leave that mark set.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/Fight/FlightPath/LineFlightPath.h"
#include "Game/Fight/Projectile/BulletProjectile.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class BulletProjectileTest : public GameTest {
 protected:
  BulletProjectileTest() { StartFramework(); }
};

TEST_F(BulletProjectileTest, OneWithoutABulletIsDroppedAtOnceAndEndsOnlyOnce) {
  const auto projectile = std::make_shared<BulletProjectile>(nullptr);
  projectile->InitialProject(Vec3(1, 2, 0), nullptr);
  EXPECT_FALSE(projectile->Bullet());
  EXPECT_TRUE(projectile->IsWillBeRemove);  // it could never end otherwise
  EXPECT_THAT(projectile->BornPos, IsAt(1, 2));

  // A real path is given, so only the bullet is missing here.
  projectile->Launch(Vec3(0), Vec3(5, 0, 0), std::make_unique<LineFlightPath>(10, Vec3(1, 0, 0)));
  projectile->OnUpdate(Time::kFixedStep);
  projectile->PreToRecycle();
  projectile->Recycle();
  EXPECT_TRUE(projectile->IsWillBeRemove);
}

}  // namespace
}  // namespace velmarsk
