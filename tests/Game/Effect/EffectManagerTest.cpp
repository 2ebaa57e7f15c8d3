/*
 * Checks the lifetime of pooled effects and the icons that fly to a counter. Effects are played by
 * resource kind and name, and go back to their pool when their length is over. Icons need a target
 * for their kind, and live as children of the fly layer until they arrive.
 */
#include "Engine/UI/Image.h"
#include "Game/Common/FlyEffectManager.h"
#include "Game/Common/UIManager.h"
#include "Game/Effect/EffectManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class EffectManagerTest : public GameTest {
 protected:
  EffectManagerTest() {
    // The length to wait for is the child's: 0.5 + 2, its longest lifetime, makes 2.5 s, against 1
    // + 0.5 = 1.5 s for the root.
    AddContent(
        "Spark.xml",
        R"(<Particles duration="1" lifetime="0.5"><Particles name="Smoke" duration="0.5" lifetime="1 2"/></Particles>)");
    AddContent("Fire.xml", R"(<Particles loop="true"/>)");
  }
  static Ref<GameObject> Play(const EffectOptions& request) { return EffectManager::Instance().PlayEffect(request); }
};

TEST_F(EffectManagerTest, AnEffectReturnsToItsPoolAfterItsLongestPartAndLeavesItsOldParent) {
  const auto enemy = GameObject::Create("Enemy");
  const auto spark = Play({AniResType::Particle, "Spark", {}, enemy});
  // Just short of 2.5 s; the next step goes to 2.6 s.
  RunSeconds(2.4f);
  EXPECT_TRUE(spark->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(spark->IsActiveSelf());

  // If the reused effect were still under this parent, it would be inactive in the hierarchy.
  enemy->SetActive(false);
  EXPECT_EQ(Play({AniResType::Particle, "Spark", {3, 4, 0}}), spark);
  EXPECT_TRUE(spark->IsActiveInHierarchy());
  EXPECT_THAT(spark->Position(), IsAt(3, 4));
}

TEST_F(EffectManagerTest, ALoopStaysUnlessItIsGivenALengthAndWhatHasNoLengthIsNotPlayed) {
  const auto endless = Play({AniResType::Particle, "Fire", {}});
  const auto limited = Play({AniResType::Particle, "Fire", {}, nullptr, 2});
  RunSeconds(2.1f);
  EXPECT_TRUE(endless->IsActiveSelf());
  EXPECT_FALSE(limited->IsActiveSelf());

  // The content holds only particles, so the other kinds find nothing to take a length from and
  // the result is null.
  EXPECT_FALSE(Play({AniResType::Animator, "Fire", {}}));
  EXPECT_FALSE(Play({AniResType::SpriteAni, "Fire", {}}));
  EXPECT_FALSE(Play({AniResType::Particle, "Missing", {}}));
}

TEST_F(EffectManagerTest, IconsNeedACounterAndEnergyItemsFlyToTheirOwnEvenWhileTimeStandsStill) {
  StartFramework();
  Time::SetScale(0);
  FlyEffectManager& fly = FlyEffectManager::Instance();
  const Ref<GameObject> layer = UIManager::Instance().FlyLayer;
  fly.FlyTargetTransforms[FlyType::Energy] = Spawn(R"(<Object pos="1000 1000"/>)");
  std::string finished;
  const auto note = [&](const char* name) { return Action(this, [&, name] { finished += name; }); };

  // Of these requests only two call back. Gold has no target and item 77777 is unknown, so both
  // end without an icon or a callback, while a count of 0 finishes without an icon.
  fly.ShowFly(Vec2(0), std::nullopt, FlyType::Gold, 0, 5, note("gold "));
  fly.ShowFly(Vec2(0), Vec2(0), FlyType::Item, 77777, 5, note("unknown "));
  fly.ShowFly(Vec2(0), std::nullopt, FlyType::Energy, 0, 0, note("none "));
  // Although Vec2(0) is passed as the target, item 30001 heads for the energy counter at (1000,
  // 1000).
  fly.ShowFly(Vec2(0), Vec2(0), FlyType::Item, 30001, 1, note("energy "));
  ASSERT_EQ(layer->ChildCount(), 1);
  EXPECT_EQ(layer->GetComponentInChildren<Image>()->sprite->Name(), "Res_Icon_Energy");
  Vec2 last;
  // The icon removes itself on arrival, so the last position read is the one from its final frame.
  for (; layer->ChildCount() > 0; RunFrames()) {
    last = layer->Child(0)->Position();
  }

  EXPECT_NEAR(last.x, 1000, 5);
  EXPECT_EQ(finished, "none energy ");
}

}  // namespace
}  // namespace velmarsk
