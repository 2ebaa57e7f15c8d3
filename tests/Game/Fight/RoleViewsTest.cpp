/*
 * Checks two views of a role through the scene around them. In one test an enemy circle moves in
 * and out of two nested trigger areas, and the view's callbacks write what they hear into one
 * string. In the other, animation states are emitted as events and the test reads which of two
 * flipbooks is enabled. Contacts are read only after frames have run, so each move is followed by
 * RunFrames, and the string is cleared between steps to hold one step's contacts.
 */
#include <string>

#include "Core/Event/EventCenter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Fight/Role/RoleAnimatorModel.h"
#include "Game/Fight/View/BattleComponentBase.h"
#include "Game/Fight/View/ColliderProxyBase.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class RoleViewsTest : public GameTest {
 protected:
  RoleViewsTest() { StartFramework(); }
};

TEST_F(RoleViewsTest, ColliderProxiesReportTheirContactsToTheViewTheyName) {
  const Ref<GameObject> role = Spawn(R"(<Object name="Role">
    <BattleComponentBase/>
    <Object name="Body"><CircleCollider radius="1" trigger="true"/><AttackColliderBase delete="Role"/></Object>
    <Object name="PlayerDmgRange"><CircleCollider radius="3" trigger="true"/><DamgeColliderBase delete="Role"/></Object>
  </Object>)");
  const Ref<GameObject> enemy = Spawn(R"(<Object><CircleCollider radius="0.5"/></Object>)");
  enemy->SetName("Enemy");
  enemy->SetPosition(Vec2(20, 0));
  const Ref<BattleComponentBase> view = role->GetComponent<BattleComponentBase>();
  std::string heard;
  view->OnTriggerEnterCallback = {
      this, [&](Collider& other, AttackColliderBase&) { heard += "+attack:" + other.Object().Name() + " "; }};
  view->OnTriggerExitCallback = {
      this, [&](Collider& other, AttackColliderBase&) { heard += "-attack:" + other.Object().Name() + " "; }};
  view->OnTriggerDmgCallback = {this, [&](Collider& other, DamgeColliderBase&, bool entered) {
                                  heard += std::string(entered ? "+dmg:" : "-dmg:") + other.Object().Name() + " ";
                                }};
  RunFrames();
  heard.clear();  // the role's own areas overlap each other

  // At 2.5 the enemy of radius 0.5 overlaps the outer area (2.5 < 3 + 0.5) but not the inner one
  // (2.5 > 1 + 0.5).
  enemy->SetPosition(Vec2(2.5f, 0));
  RunFrames();
  EXPECT_EQ(heard, "+dmg:Enemy ");
  heard.clear();
  // The enemy is still inside the outer area, so moving to the centre adds the inner contact and
  // no second "+dmg".
  enemy->SetPosition(Vec2(0, 0));
  RunFrames();
  EXPECT_EQ(heard, "+attack:Enemy ");
  heard.clear();
  enemy->SetPosition(Vec2(20, 0));
  RunFrames();
  // Both areas are left in the same move; the order of the two exits is left open.
  EXPECT_THAT(heard, AllOf(HasSubstr("-attack:Enemy"), HasSubstr("-dmg:Enemy")));
  // The record ends with the test; the contacts that the closing scene ends go unheard.
  view->OnTriggerEnterCallback = {};
  view->OnTriggerExitCallback = {};
  view->OnTriggerDmgCallback = {};
}

TEST_F(RoleViewsTest, TheStripModelShowsTheAttackStripOnlyForAttack) {
  const Ref<GameObject> role = Spawn(R"(<Object>
    <RoleAnimatorModel/>
    <Flipbook name="idleMesh" sprite="Image/Fight/Mimic/Shadow"/>
    <Flipbook name="attackMesh" sprite="Image/Fight/Mimic/Shadow"/>
  </Object>)");
  const Ref<Flipbook> idle = role->Find("idleMesh")->GetComponent<Flipbook>();
  const Ref<Flipbook> attack = role->Find("attackMesh")->GetComponent<Flipbook>();
  // The state travels only as an event, so the model has to be in the scene before the first call.
  auto play = [](const std::string& state) {
    EventCenter::Instance().Emit<std::string>(EventId::RoleAnimation, state);
  };

  play("Attack");
  EXPECT_TRUE(attack->IsEnabled());
  EXPECT_FALSE(idle->IsEnabled());
  play("Run");
  EXPECT_FALSE(attack->IsEnabled());
  EXPECT_TRUE(idle->IsEnabled());
}

}  // namespace
}  // namespace velmarsk
