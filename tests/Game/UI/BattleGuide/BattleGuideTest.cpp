/*
 * Tests the guides laid over a battle: the tip that holds a new player's first battle until a
 * touch, the experience hint that follows it, and the arrows that point at drops out of view. The
 * tip tests set IsRegister before EnterBattle, since the tip is already up or absent when that
 * returns. The arrow test reports a drop by event, then moves it and runs a frame before looking,
 * because the arrow is brought up to date frame by frame.
 */
#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Game/Common/UIManager.h"
#include "Game/Fight/FightManager.h"
#include "Game/UI/BattleGuide/BoxGuide.h"
#include "Game/UI/BattleGuide/GuideFirstWarTip.h"
#include "Game/User/UserManager.h"
#include "Support/BattleFixture.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

class BattleGuideTest : public BattleFixture {
 protected:
  // The guide parts are siblings of the box guide, so they are found by name under its parent.
  // Call this only after EnterBattle, which brings the box guide into the scene.
  static Ref<GameObject> Part(std::string_view name) {
    return Scene::Instance().FindComponent<BoxGuideBase>()->Object().Parent()->Find(name);
  }
  static Ref<GameObject> Tip() { return Part("GuideFirstWarTip"); }
  static Ref<GameObject> ExpHint() { return Part("ExpGuid"); }

  // Presses without releasing. The move comes first, so that the press lands at that point.
  static void Touch() {
    Input::SendPointerMove(Vec2(400, 300));
    Input::SendPointerButton(true);
  }
};

TEST_F(BattleGuideTest, ANewPlayersFirstBattleWaitsForATouchThenHintsAtExperienceAndTheSecondDoesNot) {
  UserManager::Instance().IsRegister = true;
  EnterBattle(1);
  ASSERT_TRUE(Tip()->IsActiveInHierarchy());
  EXPECT_TRUE(Fight().IsPause);
  const Ref<Skeleton> hand = Tip()->GetComponentInChildren<Skeleton>();
  EXPECT_EQ(hand->ClipName(), "Steer");
  // The read falls back to true, so false proves that the flag was stored when the tip appeared,
  // before any touch.
  EXPECT_EQ(LocalStorage::GetStorage<bool>(GuideFirstWarTip::kFirstBattle, true), false);
  RunSeconds(0.7f);
  TakeScreenshot().SavePng("first-battle-tip.png");

  Touch();
  RunFrames();
  Input::SendPointerButton(false);
  RunFrames();
  EXPECT_FALSE(Tip()->IsActiveInHierarchy());
  EXPECT_FALSE(Fight().IsPause);
  EXPECT_TRUE(ExpHint()->IsActiveInHierarchy());
  TakeScreenshot().SavePng("first-battle-exp-hint.png");
  EventCenter::Instance().Emit(EventId::BATTLE_EXP_ENOUGH);
  // No frame runs after the event, so the hint has to hide while the event is being handled.
  EXPECT_FALSE(ExpHint()->IsActiveInHierarchy());
  // The battle screen answered with the level-up choice, which the next battle must not inherit.
  RunFrames(2);
  UIManager::Instance().CloseAllUI();
  RunFrames();

  Fight().Release();
  EnterBattle(1);
  EXPECT_FALSE(Tip()->IsActiveInHierarchy()) << "once a player";
  EXPECT_FALSE(Fight().IsPause);
}

TEST_F(BattleGuideTest, AReturningPlayerNeverSeesTheTip) {
  UserManager::Instance().IsRegister = false;
  EnterBattle(1);
  EXPECT_FALSE(Tip()->IsActiveInHierarchy());
  EXPECT_FALSE(Fight().IsPause);
  // With no tip to dismiss, a touch must not bring up the experience hint either.
  Touch();
  RunFrames();
  EXPECT_FALSE(ExpHint()->IsActiveInHierarchy());
}

TEST_F(BattleGuideTest, AnArrowPointsFromTheEdgeAtADropOutOfViewAndGoesWithIt) {
  EnterBattle(1);
  const Ref<BoxGuide> guide = Scene::Instance().FindComponent<BoxGuideBase>()->UILogic<BoxGuide>();
  const Ref<Camera> camera = Camera::Main();
  const Vec2 middle = camera->View().Center();
  // A full view width from the centre lies half a width past the side edge, so the drop is well
  // out of view.
  const float reach = camera->View().Width();
  // The glow stands before the icon, so an arrow that took the first sprite it found would show
  // the wrong one.
  const Ref<GameObject> chest = Spawn(R"(<Object name="Chest">
      <SpriteRenderer name="Glow" sprite="Image/Fight/Drop/Drop_Glow"/>
      <SpriteRenderer name="Icon" sprite="Image/Fight/Drop/Drop_SkillChest"/>
    </Object>)");
  chest->SetPosition(Vec3(middle + Vec2(reach, 0), 0));
  EventCenter::Instance().Emit<Ref<GameObject>>(EventId::InitGuideDropItem, chest);
  RunFrames();
  const Ref<GuideBoxItemBase> arrow = guide->ArrowOf(*chest);
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->Object().IsActiveInHierarchy());
  EXPECT_EQ(arrow->Icon->sprite, chest->Find("Icon")->GetComponent<SpriteRenderer>()->sprite)
      << "the chest, not its glow";
  const Rect area = guide->View().Object().GetRect().WorldBounds();
  EXPECT_NEAR(arrow->Object().Position().x, area.max.x, 1) << "on the right edge";
  // The drop is level with the centre of the view, which puts the arrow at mid height.
  EXPECT_NEAR(arrow->Object().Position().y, 540, 1);
  EXPECT_NEAR(arrow->Arrow->LocalRotation(), -180, 0.01f);

  chest->SetPosition(Vec3(middle + Vec2(0, reach), 0));
  RunFrames();
  EXPECT_NEAR(arrow->Object().Position().y, area.max.y, 1) << "on the top edge";
  EXPECT_NEAR(arrow->Arrow->LocalRotation(), -90, 0.01f);
  TakeScreenshot().SavePng("drop-arrow.png");

  chest->SetPosition(Vec3(middle, 0));
  RunFrames();
  EXPECT_FALSE(arrow->Object().IsActiveInHierarchy()) << "in view the drop needs no arrow";

  // The local arrow still refers to the one made by the first report. It tests false once that one
  // is destroyed, so the single arrow counted here is the new one.
  EventCenter::Instance().Emit<Ref<GameObject>>(EventId::InitGuideDropItem, chest);
  RunFrames();
  EXPECT_EQ(guide->ArrowCount(), 1) << "a drop reported again has one arrow";
  EXPECT_FALSE(arrow) << "the first one is replaced";
  // A deactivated drop counts as gone and its arrow is removed, whereas a drop that has merely
  // come into view keeps a hidden arrow.
  chest->SetActive(false);
  RunFrames();
  EXPECT_EQ(guide->ArrowCount(), 0);
}

TEST_F(BattleGuideTest, TheArrowArtPointsLeftAtRest) {
  struct Case {
    Vec2 direction;
    float degrees;
  };
  // The rotation is the direction's angle less the 180 degrees at which the art points: right is 0
  // - 180 = -180, up is 90 - 180 = -90, left is 180 - 180 = 0. Down is -90 - 180 = -270, which has
  // to come out as the equal turn of 90.
  for (const Case& c : {Case{{1, 0}, -180}, Case{{0, 1}, -90}, Case{{-1, 0}, 0}, Case{{0, -1}, 90}}) {
    EXPECT_NEAR(BoxGuide::ArrowRotation(c.direction), c.degrees, 0.01f) << c.direction.x << " " << c.direction.y;
  }
}

}  // namespace
}  // namespace velmarsk
