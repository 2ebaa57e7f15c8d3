/*
 * Checks how a bullet's table row becomes typed attributes, and how its pass-through and bounce
 * counters run down. The rows mix familiar words, alternative spellings and unknown words, so that
 * each fallback can be seen. The counters are tried on one bullet that is set up again for each
 * limit.
 */
#include "Game/Fight/Attributes/AttrFactory.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Factory/Factory.h"
#include "Support/PlayerTest.h"

namespace velmarsk {
namespace {

using FightConst::AniResType;
using FightConst::BattleAnimationTypeEnum;
using FightConst::BulletTriggerTypeEnum;

class BulletAttrTest : public PlayerTest {
 protected:
  BulletAttrTest() {
    // Row 1 fills each column, row 2 leaves the optional texts empty, and row 3 uses words that no
    // kind has.
    AddTable("tbbattlebulletnew",
             "Id\tDamageTime\tTriggerType\tTriggerPara\tTriggerType2\tTriggerPara2\tAntiBlock\tAssetType\tPrefab\t"
             "AniType\tAniIn\tAniOut\tHitEffect\tHitSFX\tHitAssetType\n"
             "1\t250\tHit2\t31\tRebound\t32\t1\tSkeletal\tBullet_1\tOnceLoop\tin|loop\tout\tHit_1\thit\tExplosion\n"
             "2\t0\tDeath\t0\tHit\t0\t0\tAnimation\tBullet_2\tLoop\t\t\t\t\tSprite\n"
             "3\t0\tMiss\t0\t\t0\t0\tGlow\tBullet_3\tTwice\t\t\t\t\tGlow");
    Start();
  }
};

TEST_F(BulletAttrTest, ReadsItsRowAndItsTextKinds) {
  const BulletAttr full(1);
  EXPECT_EQ(full.PrefabName, "Bullet_1");
  // The table holds milliseconds and the attribute seconds: 250 / 1000 = 0.25.
  EXPECT_FLOAT_EQ(full.DmgDelay, 0.25f);
  // The words need not match the kinds: "Hit2" is read as Hit and "Rebound" as Bounce.
  EXPECT_EQ(full.TriggerType, BulletTriggerTypeEnum::Hit);
  EXPECT_EQ(full.TriggerType2, BulletTriggerTypeEnum::Bounce);
  EXPECT_EQ(full.TriggerWeaponId, 31);
  EXPECT_EQ(full.TriggerWeaponId2, 32);
  EXPECT_TRUE(full.IsAllowBlock);
  EXPECT_EQ(full.ResType, AniResType::SkeletalAni);
  EXPECT_EQ(full.AnimationInType, BattleAnimationTypeEnum::OnceLoopOnce);
  // The bar separates the names, and their order is kept.
  EXPECT_EQ(full.AnimationInNames, (std::vector<std::string>{"in", "loop"}));
  EXPECT_EQ(full.AnimationOutName, "out");
  EXPECT_EQ(full.AniOutName(), "out");
  EXPECT_EQ(full.AnimationHitEffect, "Hit_1");
  EXPECT_EQ(full.AnimationHitSound, "hit");
  EXPECT_EQ(full.HitAssetType, AniResType::Particle);
  EXPECT_FLOAT_EQ(full.EffectRange(), 1);

  const BulletAttr other(2);
  EXPECT_EQ(other.TriggerType, BulletTriggerTypeEnum::Death);
  EXPECT_EQ(other.ResType, AniResType::Animator);
  EXPECT_EQ(other.AnimationInType, BattleAnimationTypeEnum::LoopWait);
  EXPECT_EQ(other.HitAssetType, AniResType::SpriteAni);
  // An empty column gives an empty list, not a list with one empty name.
  EXPECT_TRUE(other.AnimationInNames.empty());

  // Unknown words never throw, but they do not all end alike: "Glow" is no kind at all for the
  // bullet's view and Animator for its hit effect.
  const BulletAttr unknown(3);
  EXPECT_EQ(unknown.TriggerType, BulletTriggerTypeEnum::None);
  EXPECT_EQ(unknown.ResType, AniResType{}) << "an unknown view kind is none";
  EXPECT_EQ(unknown.AnimationInType, BattleAnimationTypeEnum{});
  EXPECT_EQ(unknown.HitAssetType, AniResType::Animator) << "an unknown hit kind is an animated effect";

  EXPECT_EQ(Factory::GetAttrFactory().CreateBulletAttr(2)->PrefabName, "Bullet_2");
  // A missing row, unlike an unknown word, is an error.
  EXPECT_THROW(BulletAttr(4), Error);
}

TEST_F(BulletAttrTest, CountersCountOnlyWhereTheyHaveALimit) {
  struct CounterCase {
    int max;
    int leftAfterOne;
  };
  BulletAttr bullet(1);
  // A limit of 2 leaves 1 after one hit, and -1 stays -1, so an unlimited bullet never runs down.
  // A limit of 0 ends at -1 here, but stays at 0 for bounces below.
  for (const CounterCase& pen : {CounterCase{2, 1}, CounterCase{0, -1}, CounterCase{-1, -1}}) {
    // Sets the remaining count anew, so nothing is carried over from the case before.
    bullet.InitMaxPenetrate(pen.max);
    bullet.ReducePenetrate(1);
    EXPECT_EQ(bullet.LeftPenetrate, pen.leftAfterOne) << "pass-throughs " << pen.max;
  }
  for (const CounterCase& bounce : {CounterCase{2, 1}, CounterCase{0, 0}, CounterCase{-1, -1}}) {
    bullet.InitMaxBoundTime(bounce.max);
    bullet.ReduceBoundTime(1);
    EXPECT_EQ(bullet.LeftBoundTime, bounce.leftAfterOne) << "bounces " << bounce.max;
  }
}

}  // namespace
}  // namespace velmarsk
