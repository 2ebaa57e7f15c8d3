/*
 * Exercises the views of bullets with no bullet behind them. The first two tests spawn the markup,
 * get its logic through UITools::GetComponentLogic and compare what the logic is told with what
 * the scene objects then show. The last works on a BulletAnimatorModel and the Animator beside it,
 * with a clip that the fixture supplies.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/LineStrip.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Layers.h"
#include "Game/Fight/Bullet/BulletAnimatorModel.h"
#include "Game/Fight/Bullet/CommonBulletLogic.h"
#include "Game/Fight/Bullet/RayBulletLogic.h"
#include "Game/Tools/UITools.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class BulletViewTest : public GameTest {
 protected:
  BulletViewTest() {
    // The layers and the clip are added before StartFramework, so they are in place for whatever
    // the start reads.
    AddContent("Layers.xml", R"(<Layers>
  <Layer name="Default" meets="Default"/>
  <Layer name="RoleBullet" meets="Default"/>
  <SortingLayer name="Default"/>
</Layers>)");
    AddContent("Animation/Fight/TestBlast.anim", R"(<Animation>
  <State name="Blast"><Track path="Sprite" scale="0: 0.5, 0.2: 1"/></State>
  <State name="Fade"><Track path="Sprite" alpha="0: 1, 0.4: 0"/></State>
</Animation>)");
    StartFramework();
  }
};

TEST_F(BulletViewTest, BodyTurnsAlongTheDirectionAndGrowsFromItsOwnScale) {
  const Ref<GameObject> bullet = Spawn(R"(<CommonBulletBase>
  <Object name="bulletBody" scale="2"><Object name="Glow"/></Object>
</CommonBulletBase>)");
  const Ref<CommonBulletLogic> logic = UITools::GetComponentLogic<CommonBulletLogic>(bullet);
  ASSERT_TRUE(logic);
  const Ref<GameObject> body = logic->View().GetBulletBody();

  logic->SetBulletBodyScale(1.5f);
  EXPECT_THAT(body->LocalScale(), IsAt(3, 3));
  // 2 x 0.5 = 1; working from the last scale would give 3 x 0.5 = 1.5.
  logic->SetBulletBodyScale(0.5f);  // from the scale the body was made with, not the last one
  EXPECT_THAT(body->LocalScale(), IsAt(1, 1));

  struct Case {
    Vec3 direction;
    float degrees;
  };
  // Angles are in degrees from the x axis, anticlockwise. The last case goes back to 0 after 135,
  // which shows that the angle is set and not added to the one before.
  for (const Case& turn : {Case{{0, -1, 0}, -90}, Case{{-1, 1, 0}, 135}, Case{{1, 0, 0}, 0}}) {
    logic->UpdateAngle(turn.direction);
    EXPECT_NEAR(body->Rotation(), turn.degrees, 1e-3f) << turn.direction.x << " " << turn.direction.y;
  }

  logic->SetPosition(Vec3(4, -2, 0));
  EXPECT_THAT(logic->Position(), IsAt(4, -2));

  logic->SetLayerMask("RoleBullet");
  EXPECT_EQ(bullet->GetLayer(), Layer::Named("RoleBullet"));
  // The layer has to reach the body's own child too, two levels below the bullet.
  EXPECT_EQ(body->Child(0)->GetLayer(), Layer::Named("RoleBullet"));
}

TEST_F(BulletViewTest, BeamLineIsClearedWhenItEndsAndHiddenWhenRecycled) {
  const Ref<GameObject> beam = Spawn(R"(<RayBulletBase line="Line">
  <Object name="bulletBody"/>
  <LineStrip name="Line" points="0 0, 1 1, 2 2" worldSpace="true"/>
</RayBulletBase>)");
  const Ref<RayBulletLogic> logic = UITools::GetComponentLogic<RayBulletLogic>(beam);
  ASSERT_TRUE(logic);
  LineStrip& line = *logic->View().Line();

  logic->StartRay();
  RunFrames(2);  // no bullet, no end target: the line is left alone
  EXPECT_EQ(line.points.size(), 3u);

  logic->EndRay();
  EXPECT_TRUE(line.points.empty());
  EXPECT_TRUE(line.Object().IsActiveSelf());

  // EndRay has emptied the line, so it is filled again to show that Recycle clears it by itself.
  line.points = {Vec2(0), Vec2(1)};
  logic->Recycle();
  EXPECT_TRUE(line.points.empty());
  EXPECT_FALSE(line.Object().IsActiveSelf());
}

TEST_F(BulletViewTest, AnimatorModelPlaysItsInStateAndReportsTheEndOfItsOutState) {
  const Ref<GameObject> body = Spawn(R"(<Object>
  <Animator animation="Animation/Fight/TestBlast"/>
  <BulletAnimatorModel curAnimator="."/>
  <SpriteRenderer name="Sprite" sprite="Image/Fight/Bullet/Bullet_Spike"/>
</Object>)");
  const Ref<BulletAnimatorModel> model = body->GetComponent<BulletAnimatorModel>();
  const Ref<Animator> animator = body->GetComponent<Animator>();
  int ended = 0;
  const Action onEnd{this, [&] { ++ended; }};

  // The refused call must not run the callback either; the count of 0 further down covers this.
  EXPECT_FALSE(model->PlayOutAnimation(onEnd));  // no out name

  model->AnimationInNames = {"Fade"};
  model->PlayInAnimation();
  EXPECT_EQ(animator->StateName(), "Fade");

  model->AnimationOutName = "Blast";
  EXPECT_TRUE(model->PlayOutAnimation(onEnd));
  EXPECT_EQ(animator->StateName(), "Blast");
  // The last key of Blast is at 0.2 s: 0.1 s is still inside the state, and 0.3 s in all is past
  // its end.
  RunSeconds(0.1f);
  EXPECT_EQ(ended, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace velmarsk
