#include <memory>

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/PointerEvents.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Buff/BaseBattleBuff.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Role/RoleSkeletonModel.h"
#include "Support/BattleFixture.h"

namespace velmarsk {
namespace {

// The shipped freeze.
constexpr int kFreezeBuff = 101;

/// The role in the shipped arena, whose left wall's face is at x = -19 and whose top wall's face is at y = 12.
class RoleMovementTest : public BattleFixture {
 protected:
  RoleMovementTest() {
    EnterBattle(1);
    role = Fight().GetMainRole();
    body = Scene::Instance().Find("MimicZombie/Body");
    initialScale = body->LocalScale();
  }

  /// Half a second with the battle screen's stick pulled that way, from `from`. The first step after the pull still
  /// has the stick at rest.
  Vec3 Walk(Vec2 from, Vec2 stick) {
    role->GetGameObject()->SetPosition(Vec3(from, 0));
    const Ref<Joystick> joystick = Scene::Instance().FindComponent<Joystick>();
    PointerEvent event{.position = Vec2(960, 540)};
    joystick->OnPointerDown(event);
    event.position += stick * 200.0f;
    joystick->OnDrag(event);
    RunSeconds(0.5f);
    joystick->OnPointerUp(event);
    RunFrames();
    return role->GetGameObject()->Position();
  }

  /// The distance of half a second less one fixed step.
  float Reach() const { return role->GetCharacterAttr()->NowMoveSpeed * (0.5f - Time::kFixedStep); }

  std::shared_ptr<IRole> role;
  Ref<GameObject> body;
  Vec3 initialScale{1};
};

TEST_F(RoleMovementTest, TheRoleWalksBySpeedTurnsOnlySidewaysAndStopsAtWalls) {
  const float speed = role->GetCharacterAttr()->NowMoveSpeed;
  ASSERT_GT(speed, 0);

  Vec3 end = Walk(Vec2(0), Vec2(0, 1));
  EXPECT_NEAR(end.y, Reach(), speed * Time::kFixedStep);
  EXPECT_NEAR(end.x, 0, 1e-4f);
  EXPECT_EQ(body->LocalScale(), initialScale) << "straight up keeps the facing";

  Walk(Vec2(0), Vec2(1, 0));
  EXPECT_EQ(body->LocalScale().x, -initialScale.x) << "right mirrors the body";

  // Diagonally into the left wall, a unit away: the wall takes the sideways part of each step, the rest goes on.
  end = Walk(Vec2(-18, 0), Vec2(-1, 1));
  EXPECT_NEAR(end.x, -18, 1e-4f);
  EXPECT_GT(end.y, 1);
  EXPECT_EQ(body->LocalScale(), initialScale);

  // Into the corner both parts stop.
  end = Walk(Vec2(-18, 11), Vec2(-1, 1));
  EXPECT_THAT(end, IsAt(-18, 11));

  // A wall farther than two units ahead does not slow the step.
  end = Walk(Vec2(-10, 0), Vec2(-1, 0));
  EXPECT_NEAR(end.x, -10 - Reach(), speed * Time::kFixedStep);
}

TEST_F(RoleMovementTest, AFrozenRoleNeitherMovesNorTurns) {
  role->GetCharacterAttr()->AddSpecialTypeBuff(BaseBattleBuff(kFreezeBuff, 1));
  const Vec3 end = Walk(Vec2(0), Vec2(1, 1));
  EXPECT_THAT(end, IsAt(0, 0));
  EXPECT_EQ(body->LocalScale(), initialScale);
}

TEST_F(RoleMovementTest, AMissingBoneLeavesTheWeaponsWhereTheyHang) {
  const Ref<RoleSkeletonModel> figure =
      Scene::Instance().Find("MimicZombie/Body/Figure")->GetComponent<RoleSkeletonModel>();
  const Ref<GameObject> mount = Scene::Instance().Find("Figure/WeaponMount");
  // The engine bone hangs far from the gun's.
  RunFrames();
  const Vec3 onGun = mount->Position();
  figure->SetBone("engine");
  RunFrames();
  const Vec3 onEngine = mount->Position();
  ASSERT_GT(glm::distance(onGun, onEngine), 1);
  figure->SetBone("no such bone");
  RunFrames();
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("no such bone")));
  EXPECT_LT(glm::distance(mount->Position(), onEngine), 0.5f);
  figure->SetBone("gun");
  RunFrames();
  EXPECT_LT(glm::distance(mount->Position(), onGun), 0.5f);
}

}  // namespace
}  // namespace velmarsk
