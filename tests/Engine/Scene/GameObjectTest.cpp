/*
 * Checks the scene tree: how placement, searches and anchored rectangles react when objects are
 * moved, reordered, resized or destroyed. Trees are mostly spawned from templates, changed through
 * one call, and then read back in world coordinates or as paths.
 */
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using GameObjectTest = EngineTest;

TEST_F(GameObjectTest, ReparentingKeepsTheLocalOrTheWorldPlacementAlsoUnderAMirror) {
  const auto parent = Spawn(R"(<Object pos="10 0" rotation="90" scale="-2 2"/>)");
  const auto local = Spawn(R"(<Object pos="1 0" rotation="30"/>)");
  const auto world = Spawn(R"(<Object pos="1 0" rotation="30"/>)");
  const Vec2 corner = world->ToWorld({1, 1});

  local->SetParent(parent);
  world->SetParent(parent, Keep::World);

  // The local (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (10, 0).
  // The mirror reverses the child's own turn, so the rotation is 90 - 30 = 60.
  EXPECT_THAT(local->Position(), IsAt(10, -2));
  EXPECT_FLOAT_EQ(local->Rotation(), 60);
  EXPECT_THAT(world->ToWorld({1, 1}), IsAt(corner.x, corner.y));

  parent->SetPosition(Vec2(20, 0));
  EXPECT_THAT(world->Position(), IsAt(11, 0));
  // An object cannot go below its own child, which would close a circle.
  EXPECT_THROW(parent->SetParent(local), Error);
}

TEST_F(GameObjectTest, ADestroyedParentIsAnErrorAndNotTheTopLevel) {
  const auto window = GameObject::Create("Window");
  const auto cell = GameObject::Create("Cell");
  window->Destroy();

  EXPECT_THROW(Instantiate(cell, window), Error);
  EXPECT_THROW(cell->SetParent(window), Error);
  // Only the cell is left: the failed Instantiate must not leave a copy at the top level.
  EXPECT_EQ(Scene::Instance().Root().ChildCount(), 1);
}

TEST_F(GameObjectTest, SearchesFollowSiblingOrderAndSkipWhatIsSwitchedOff) {
  const auto root = Spawn(R"(
    <Object name="Root">
      <Object name="Off" active="false"><Object name="Icon" tag="Mark"/></Object>
      <Object name="A"><Object name="Icon" tag="Mark"/></Object>
      <Object name="BigA"><Object name="Icon" tag="Mark"/></Object>
    </Object>)");
  Scene& scene = Scene::Instance();

  // A path from an object reaches switched off children too, but its first name must be a direct
  // child.
  EXPECT_FALSE(root->Find("Off/Icon")->IsActiveInHierarchy());
  EXPECT_FALSE(root->Find("Icon"));
  EXPECT_EQ(scene.FindWithTag("Mark")->Path(), "Root/A/Icon");

  root->Find("BigA")->SetSiblingIndex(0);
  EXPECT_EQ(scene.Find("Icon")->Path(), "Root/BigA/Icon");
  // Names in a path match as a whole, so BigA does not count as A although it now comes first.
  EXPECT_EQ(scene.Find("A/Icon")->Path(), "Root/A/Icon");
}

TEST_F(GameObjectTest, AnchoredRectanglesFollowTheirParentsSize) {
  const auto parent = Spawn(R"(
    <Object size="200 100">
      <Object name="Corner" anchor="top-right" pos="-10 -10" size="20 20"/>
      <Object name="Strip" anchor="fill-bottom" size="0 30" margin="5 0 15 0"/>
    </Object>)");
  parent->GetRect().SetSize({400, 200});

  // The parent now spans -200 to 200 by -100 to 100. The corner's own top right lies 10 inside
  // that, at (190, 90); the strip keeps 5 free on the left and 15 on the right.
  EXPECT_EQ(parent->Find("Corner")->GetRect().WorldBounds(), (Rect{{170, 70}, {190, 90}}));
  EXPECT_EQ(parent->Find("Strip")->GetRect().WorldBounds(), (Rect{{-195, -100}, {185, -70}}));

  parent->Find("Corner")->SetPosition(Vec2(0, 0));
  EXPECT_THAT(parent->Find("Corner")->GetRect().AnchoredPosition(), IsAt(-200, -100));
}

}  // namespace
}  // namespace velmarsk
