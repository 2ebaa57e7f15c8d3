/*
 * Checks what recycling a bullet does to the scene object it was bound to. Each test spawns an
 * object, sets the bullet's ObjName, which is the pool the object goes to, and binds the two with
 * SetGameObject before it calls Recycle. The first test follows the object into the pool and out
 * again; the two for beams look at the points of the line.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Core/Pool/PoolManager.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/NormalBullet.h"
#include "Game/Fight/Bullet/RayBullet.h"
#include "Game/Fight/Bullet/RayBulletLogic.h"
#include "Support/GameTest.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

constexpr std::string_view kPool = "Prefab/Fight/Bullet/Test";

class BulletRecycleTest : public GameTest {
 protected:
  BulletRecycleTest() { StartFramework(); }
};

TEST_F(BulletRecycleTest, RidingBulletLeavesItsCarrierBeforeItIsPooled) {
  const Ref<GameObject> carrier = Spawn(R"(<Object pos="3 4"/>)");
  const Ref<GameObject> obj = Spawn(R"(<Object pos="1 1"><Object name="bulletBody"/></Object>)", carrier);
  const auto bullet = std::make_shared<NormalBullet>();
  bullet->ObjName = kPool;
  bullet->SetGameObject(obj);
  ASSERT_TRUE(bullet->BulletLogic);  // a view was added and bound
  // The view refers to its bullet through a weak pointer, so it does not keep the bullet alive.
  EXPECT_EQ(bullet->BulletLogic->OwnBullet.lock(), bullet);
  // Read while the object still hangs under the carrier; finding the same position after Recycle
  // shows that leaving the parent does not shift it.
  const Vec3 where = obj->Position();

  bullet->Recycle();
  EXPECT_FALSE(obj->Parent());
  EXPECT_THAT(obj->Position(), IsAt(where.x, where.y));
  EXPECT_FALSE(obj->IsActiveSelf());

  // Reused by another bullet, the object is out of the first one's reach.
  EXPECT_EQ(PoolManager::Instance().Get(kPool), obj);
  bullet->SetPosition(Vec3(-9, -9, 0));
  bullet->Recycle();
  EXPECT_THAT(obj->Position(), IsAt(where.x, where.y));
  EXPECT_TRUE(obj->IsActiveSelf());
  // The only object in this pool was taken out above, so an empty result shows that the second
  // Recycle put nothing back.
  EXPECT_FALSE(PoolManager::Instance().Get(kPool));
}

TEST_F(BulletRecycleTest, BeamClearsAndHidesItsLineAndForgetsItsTarget) {
  const Ref<GameObject> obj = Spawn(R"(<RayBulletBase line="Line">
  <Object name="bulletBody"/>
  <LineStrip name="Line" points="0 0, 4 0" worldSpace="true"/>
</RayBulletBase>)");
  const auto bullet = std::make_shared<RayBullet>();
  bullet->ObjName = kPool;
  bullet->SetGameObject(obj);
  ASSERT_TRUE(bullet->BulletLogic.As<RayBulletLogic>());

  bullet->Recycle();
  const Ref<LineStrip> line = obj->Find("Line")->GetComponent<LineStrip>();
  EXPECT_TRUE(line->points.empty());
  EXPECT_FALSE(line->Object().IsActiveSelf());
  EXPECT_FALSE(bullet->FireEndTarget);
}

TEST_F(BulletRecycleTest, BeamFollowsItsTargetEveryFrameUntilRecycled) {
  const Ref<GameObject> obj = Spawn(R"(<RayBulletBase line="Line">
  <Object name="bulletBody"/>
  <LineStrip name="Line" worldSpace="true"/>
</RayBulletBase>)");
  const auto target = std::make_shared<StillEnemy>();
  target->SetGameObject(Spawn(R"(<Object pos="6 0"/>)"));
  const auto bullet = std::make_shared<RayBullet>();
  bullet->ObjName = kPool;
  bullet->SetGameObject(obj);
  const Ref<LineStrip> line = obj->Find("Line")->GetComponent<LineStrip>();

  bullet->StartRayShoot(target);
  RunFrames(1);
  ASSERT_EQ(line->points.size(), 3u);  // a point about every two units
  EXPECT_THAT(line->points.back(), IsAt(6, 0));

  target->GetGameObject()->SetPosition(Vec3(10, 0, 0));
  RunFrames(1);
  // 10 units at two a point give 5 points where 6 units gave 3, so the line is rebuilt for the new
  // distance and not just stretched at its end.
  ASSERT_EQ(line->points.size(), 5u);
  EXPECT_THAT(line->points.back(), IsAt(10, 0));

  bullet->Recycle();
  // The target is still in the scene, so a beam that kept following it would fill the line again
  // in this frame.
  RunFrames(1);
  EXPECT_TRUE(line->points.empty());
}

}  // namespace
}  // namespace velmarsk
