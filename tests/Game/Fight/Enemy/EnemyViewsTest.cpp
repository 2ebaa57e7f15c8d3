/*
 * Puts one enemy view into a running battle and checks its movement, draw order, death strip and
 * hit effects over simulated time. The fixture builds the view from markup, lets frames pass,
 * fills in the enemy's attributes and then hands the enemy to the logic. From there the tests
 * steer the logic and read the results from the scene objects. Effects are shared with other
 * enemies through the pool, which the last test relies on.
 */
#include <memory>

#include "Core/Pool/PoolManager.h"
#include "Engine/Crowd/CrowdAgent.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/EnemyAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Bullet/NormalBullet.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Enemy/EnemyAnimatorModel.h"
#include "Game/Fight/Enemy/EnemySpriteLogic.h"
#include "Game/Fight/Enemy/EnemySpriteModelBase.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/WeaponHold.h"
#include "Support/BattleFixture.h"
#include "Support/StandInActors.h"

namespace velmarsk {
namespace {

/// A frame-animated enemy that walks at 180 degrees, 4 units a second, in a running battle.
class EnemyViewsTest : public BattleFixture {
 protected:
  EnemyViewsTest() {
    EnterBattle(1);
    // A role that the battle already has is kept; otherwise a motionless one is placed well away
    // from the walker.
    if (!Fight().GetMainRole()) {
      auto role = std::make_shared<StillRole>();
      role->SetGameObject(Spawn(R"(<Object name="Role" pos="-20 0"/>)"));
      Fight().SetMainRole(role);
    }
    // The attributes refer to child objects by name: Body holds the animator model, and Run and
    // Die inside it are the strips it switches between. Renaming a child means changing its
    // attribute too.
    _view = Spawn(R"(<Object name="Walker" pos="10 0">
      <EnemySpriteModelBase animatorModel="Body"/>
      <CircleCollider radius="0.5" trigger="true"/>
      <Object name="Body">
        <EnemyAnimatorModel runMesh="Run" dieMesh="Die"/>
        <Object name="Run"><Flipbook sprite="Image/Fight/Effect/Shadow"/></Object>
        <Object name="Die"><Flipbook sprite="Image/Fight/Effect/Death_Splat"/></Object>
      </Object>
    </Object>)");
    RunFrames();
    auto attr = std::make_shared<EnemyAttr>();
    attr->SetMoveType(static_cast<int>(FightConst::MoveType::SingleDirect));
    attr->SetMovePara(180);
    attr->NowMoveSpeed = 4;
    // The attributes come before SetEnemy: the first test reads the direction with no frame in
    // between, and 180 degrees has to give (-1, 0) by then.
    _enemy->SetCharacterAttr(attr);
    _logic = _view->GetComponent<EnemySpriteModelBase>()->UILogic<EnemySpriteLogic>();
    _logic->SetEnemy(_enemy);
  }

  std::shared_ptr<StillEnemy> _enemy = std::make_shared<StillEnemy>();
  Ref<GameObject> _view;
  Ref<EnemySpriteLogic> _logic;
};

TEST_F(EnemyViewsTest, AStraightMoverWalksItsWayAndStandsStillInTheDamageZoneUntilItsViewIsReused) {
  ASSERT_TRUE(_logic);
  EXPECT_NEAR(_logic->Direction.x, -1, 1e-6);
  EXPECT_NEAR(_logic->Direction.y, 0, 1e-6);
  EXPECT_GT(_view->LocalScale().x, 0) << "facing left, not flipped";
  EXPECT_TRUE(_enemy->IsReadyGameObj());

  RunSeconds(0.5f);
  const float walked = 10 - _view->Position().x;
  // Half a second at 4 units a second is 2 units.
  EXPECT_NEAR(walked, 2, 0.3f);
  EXPECT_NEAR(_view->Position().y, 0, 1e-3);

  _logic->IsInDamageZone = true;
  // Two frames let a step that is already under way finish before the resting place is noted.
  RunFrames(2);
  const Vec3 held = _view->Position();
  RunSeconds(0.5f);
  EXPECT_EQ(_view->Position(), held);
  _logic->IsInDamageZone = false;
  RunSeconds(0.25f);
  // A quarter of a second is 1 unit of walking. Had the agent walked on during the half second of
  // standing, the view would land about 3 units away, outside the window of 0.5 to 1.5.
  EXPECT_LT(_view->Position().x, held.x - 0.5f) << "the agent waited with its view and does not jump ahead";
  EXPECT_GT(_view->Position().x, held.x - 1.5f);

  _logic->IsInDamageZone = true;
  // Switching the object off and on stands for a trip through the pool; the zone flag must not
  // pass to the next user.
  _view->SetActive(false);
  EXPECT_FALSE(_enemy->IsReadyGameObj());
  _view->SetActive(true);
  EXPECT_FALSE(_logic->IsInDamageZone);
}

TEST_F(EnemyViewsTest, AScriptedMoveSteersWhileItIsSetAndTheSortOrderFollowsEveryThirtyUnitsOfHeight) {
  const Ref<Flipbook> run = _view->Find("Body/Run")->GetComponent<Flipbook>();
  // The vector gives only the direction and 40 the speed: its length of 3 must not multiply in.
  // Half a second covers about 20 units, past -15 but short of -30.
  _logic->ChangeCustomMoveType(Vec3(0, -3, 0), 40);
  RunSeconds(0.5f);
  EXPECT_NEAR(_view->Position().x, 10, 1e-3);
  EXPECT_LT(_view->Position().y, -15);
  EXPECT_EQ(run->sortingOrder, 0) << "not yet 30 below height 0";
  RunSeconds(0.5f);
  EXPECT_LE(_view->Position().y, -30);
  // Renewed once, in the frame that crossed 30 units (0.8 units a frame), and kept since.
  EXPECT_GE(run->sortingOrder, 3000);
  EXPECT_LE(run->sortingOrder, 3080);

  // Speed 0 ends the scripted move, whatever the direction says, and the enemy walks left again at
  // its own 4 units a second.
  _logic->ChangeCustomMoveType(Vec3(0, -1, 0), 0);
  RunFrames(2);  // the crowd step already under way ends first
  const Vec3 from = _view->Position();
  RunSeconds(0.5f);
  EXPECT_NEAR(_view->Position().y, from.y, 1e-3) << "back to its own way";
  EXPECT_LT(_view->Position().x, from.x - 1);
}

TEST_F(EnemyViewsTest, ADeathByAnOrdinaryWeaponShowsTheDyingStripAndEndsAFewTenthsLater) {
  const Ref<Flipbook> run = _view->Find("Body/Run")->GetComponent<Flipbook>();
  const Ref<Flipbook> die = _view->Find("Body/Die")->GetComponent<Flipbook>();
  EXPECT_TRUE(run->IsEnabled());
  EXPECT_FALSE(die->IsEnabled());
  _logic->ShowDieAnimation(nullptr);
  EXPECT_TRUE(_logic->IsDying);
  EXPECT_FALSE(run->IsEnabled());
  EXPECT_TRUE(die->IsEnabled());
  RunSeconds(0.2f);
  EXPECT_TRUE(_logic->IsDying);
  // The strip lasts longer than 0.2 and at most 0.4 seconds.
  RunSeconds(0.2f);
  EXPECT_FALSE(_logic->IsDying);
}

TEST_F(EnemyViewsTest, AHitEffectPooledMeanwhileIsForgottenAndNotTakenFromTheEnemyThatPlaysItNow) {
  // A weapon of the group whose hit effects stay while it keeps hitting.
  auto weapon = std::make_shared<WeaponBodyHold>();
  weapon->SetWeaponAttr(std::make_shared<WeaponAttribute>(300101));
  ASSERT_EQ(weapon->GetWeaponAttr()->WeaponGroupId, CommonEnemyLogic::TentacleWeaponGroupId);
  NormalBullet bullet;
  bullet.OwnerWeapon = weapon;
  bullet.BulletAttribute = std::make_shared<BulletAttr>(300111);
  bullet.BulletAttribute->HitAssetType = AniResType::Animator;
  const std::string path = "Prefab/Fight/Effect/" + bullet.BulletAttribute->AnimationHitEffect;
  // Effects are shown through the bullet but stopped through the weapon, so both have to name the
  // same one.
  ASSERT_EQ(bullet.BulletAttribute->AnimationHitEffect, weapon->GetWeaponAttr()->BulletHitEffect);

  // Lists the active children other than the body. An effect that was pooled or moved to another
  // parent drops out of the list.
  auto played = [this] {
    std::vector<Ref<GameObject>> effects;
    for (const Ref<GameObject>& child : _view->Children()) {
      if (child->Name() != "Body" && child->IsActiveSelf()) {
        effects.push_back(child);
      }
    }
    return effects;
  };
  _logic->ShowHitEffect(bullet);
  _logic->ShowHitEffect(bullet);
  ASSERT_EQ(played().size(), 1u) << "one at a time while the weapon keeps hitting";
  const Ref<GameObject> effect = played().front();

  // Pooled by someone else, say the end of the battle's effects, and taken by another enemy.
  EffectManager::RecycleAnimation(path, effect);
  const Ref<GameObject> other = Spawn(R"(<Object name="Other" pos="-5 3"/>)");
  const Ref<GameObject> reused = EffectManager::Instance().PlayEffect(
      {.AniResType = AniResType::Animator, .Path = path, .Parent = other, .MaxDuration = -1});
  // The rest proves nothing unless the pool hands out the very same object, so the test stops here
  // if it does not.
  ASSERT_EQ(reused, effect);

  // The remembered effect now hangs on the other enemy, so the stop must leave it active there.
  // The next hit then has to play a new one, not count the old one as still running.
  _logic->StopHitEffect(false, weapon);
  EXPECT_TRUE(effect->IsActiveSelf());
  EXPECT_EQ(effect->Parent(), other);
  _logic->ShowHitEffect(bullet);
  EXPECT_EQ(played().size(), 1u) << "a new one plays here";
  // With no weapon named, the stop still ends this enemy's effect and spares the one on the other
  // enemy.
  _logic->StopHitEffect(true, nullptr);
  EXPECT_TRUE(played().empty());
  EXPECT_TRUE(effect->IsActiveSelf());

  // The view goes back to its pool while an effect still plays on it: the effect goes back to its own pool too.
  _logic->ShowHitEffect(bullet);
  ASSERT_EQ(played().size(), 1u);
  const Ref<GameObject> lasting = played().front();
  _view->SetActive(false);
  EXPECT_FALSE(lasting->IsActiveSelf());
  EXPECT_EQ(PoolManager::Instance().Get(path), lasting);
}

}  // namespace
}  // namespace velmarsk
