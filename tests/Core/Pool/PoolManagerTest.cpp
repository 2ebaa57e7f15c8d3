/*
 * Checks that PoolManager hands objects back last in, first out, hides them while pooled and skips
 * destroyed ones.
 */
#include "Core/Pool/PoolManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using PoolManagerTest = GameTest;

TEST_F(PoolManagerTest, TheLastLivingObjectComesFirstAndNoneIsPooledTwice) {
  PoolManager& pools = PoolManager::Instance();
  const auto first = GameObject::Create("First");
  const auto second = GameObject::Create("Second");
  const auto dead = GameObject::Create("Dead");
  // The repeated second is stored once, and first is refused by "Drop" while "Bullet" holds it.
  // The destroyed object lies on top and is passed over, so second comes out before first.
  for (const Ref<GameObject> object : {first, second, second, dead}) {
    pools.Push("Bullet", object);
  }
  pools.Push("Drop", first);
  dead->Destroy();
  EXPECT_FALSE(second->IsActiveSelf());

  EXPECT_FALSE(pools.Get("Drop"));
  EXPECT_EQ(pools.Get("Bullet"), second);
  EXPECT_EQ(pools.Get("Bullet"), first);
  EXPECT_FALSE(pools.Get("Bullet"));
  EXPECT_TRUE(second->IsActiveSelf());

  pools.Push("Drop", first);
  pools.Clear();
  EXPECT_FALSE(pools.Get("Drop"));
}

}  // namespace
}  // namespace velmarsk
