/*
 * Drives a figure's animation component on a spawned skeleton: playing and queueing clips,
 * reporting the end of a death, mirroring, and cleaning up when disabled. Frames are run by hand
 * between calls, since clips advance and queued clips take over only as time passes.
 */
#include <stdexcept>

#include "Engine/Animation/Skeleton.h"
#include "Game/Fight/View/BaseSkeleton.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class BaseSkeletonTest : public GameTest {
 protected:
  BaseSkeletonTest() { StartFramework(); }

  /// A miner, which has Idle, Run, Attack and Die, or the mimic's shell without the clips it lacks.
  Ref<BaseSkeleton> SpawnFigure(std::string_view rig = "Skeleton/Fight/Zombie_Miner") {
    const Ref<GameObject> object =
        Spawn(fmt::format(R"(<Skeleton rig="{}" scale="0.5 0.5"><BaseSkeleton skeleton="."/></Skeleton>)", rig));
    // Lets the component start, so that the scale it mirrors from is already recorded.
    RunFrames();
    return object->GetComponent<BaseSkeleton>();
  }
};

TEST_F(BaseSkeletonTest, ClipsPlayOnceAskedAndMissingOnesAreSkipped) {
  const Ref<BaseSkeleton> figure = SpawnFigure();
  Skeleton& skeleton = *figure->skeleton;
  figure->PlayRunAnimation();
  RunFrames(5);
  figure->PlayRunAnimation();
  EXPECT_EQ(skeleton.ClipName(), "Run");
  figure->PlayAnimation("Attack", false);
  figure->AddAnimation("Idle", true, 0);
  EXPECT_EQ(skeleton.ClipName(), "Attack");
  // The margin of 0.1 carries time past the end of Attack, where the queued Idle takes over.
  RunSeconds(skeleton.ClipLength("Attack") + 0.1f);
  EXPECT_EQ(skeleton.ClipName(), "Idle");

  figure->PlayAnimation("Somersault", true);
  EXPECT_EQ(skeleton.ClipName(), "Idle");
  EXPECT_FLOAT_EQ(figure->GetSkeletonTime("Somersault"), 0);
  EXPECT_GT(figure->GetSkeletonTime("Die"), 0);
}

TEST_F(BaseSkeletonTest, TheDeathEndsOnceAtTheEndOfItsClipOrAtOnceWithoutOne) {
  const Ref<BaseSkeleton> figure = SpawnFigure();
  int ended = 0;
  figure->PlayDieAnimation({this, [&] { ++ended; }});
  RunFrames();
  EXPECT_EQ(ended, 0);
  RunSeconds(figure->GetSkeletonTime("Die") + 1);
  EXPECT_EQ(ended, 1);

  // Without a Die clip the callback runs inside the call, so no frame is needed before the count
  // reaches 2. An exception thrown by it is logged, not passed to the caller.
  const Ref<BaseSkeleton> plain = SpawnFigure("Skeleton/Car/Car1");
  plain->PlayDieAnimation({this, [&] { ++ended; }});
  EXPECT_EQ(ended, 2);
  plain->PlayDieAnimation({this, [] { throw std::runtime_error("gone"); }});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gone")));
}

TEST_F(BaseSkeletonTest, FlippingMirrorsTheScaleItHadAtStartAndDisablingClearsTheClip) {
  const Ref<BaseSkeleton> figure = SpawnFigure();
  GameObject& object = figure->Object();
  // Flipping twice must still give -0.5; negating the current scale would turn it back to 0.5.
  figure->SetFlip(true);
  figure->SetFlip(true);
  EXPECT_FLOAT_EQ(object.LocalScale().x, -0.5f);
  figure->SetFlip(false);
  EXPECT_FLOAT_EQ(object.LocalScale().x, 0.5f);

  figure->PlayRunAnimation();
  figure->skeleton->speed = 3;
  object.SetActive(false);
  EXPECT_EQ(figure->skeleton->ClipName(), "");
  EXPECT_FLOAT_EQ(figure->skeleton->speed, 1);
}

}  // namespace
}  // namespace velmarsk
