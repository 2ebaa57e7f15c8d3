#include "Engine/Tween/Tween.h"
#include "Engine/UI/FadeGroup.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

class TweenTest : public EngineTest {
 protected:
  /// Quarter seconds add up exactly.
  void RunQuarters(int count) { RunFrames(count, 0.25f); }
  Action Note(std::string word) {
    return {this, [this, word] { log += word + " "; }};
  }
  Tween SlideTo(float x, float seconds = 1) { return Tween::MoveX(box, x, seconds).SetEase(Ease::Linear); }
  /// The box's x after each of the next quarter seconds.
  std::vector<float> Trace(int count) {
    std::vector<float> trace;
    for (int i = 0; i < count; ++i) {
      RunQuarters(1);
      trace.push_back(box->Position().x);
    }
    return trace;
  }

  Ref<GameObject> box = GameObject::Create("Box");
  std::string log;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
    for (int i = 0; i < 1000 && ease.value != Ease::Step; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Eased(ease.value, t), Eased(ease.value, t + 0.001f), 0.015f) << ease.name << " at " << t;
    }
  });
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEasesOut) {
  const Tween tween = Tween::MoveX(box, 8, 1).Relative().SetDelay(0.5f).OnComplete(Note("done"));
  RunQuarters(1);
  box->SetPosition(Vec3(100, 5, 3));

  EXPECT_THAT(Trace(6), ElementsAre(100, 103.5f, 106, 107.5f, 108, 108));
  EXPECT_EQ(box->Position(), Vec3(108, 5, 3));
  EXPECT_EQ(log, "done ");
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, MovesInTheSpaceAskedFor) {
  const auto parent = Spawn(R"(<Object size="200" pos="1000 0"><Object name="Icon" anchor="right"/></Object>)");
  const auto icon = parent->Child(0);
  using enum Tween::Space;
  for (const auto& [space, worldX] : {std::pair{World, 10.0f}, {Local, 1010.0f}, {Anchored, 1110.0f}}) {
    Tween::Move(icon, {10, 20}, 0.25f, space);
    RunQuarters(1);
    EXPECT_THAT(icon->Position(), IsAt(worldX, 20));
  }
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
  SlideTo(4, 0.5f).SetLoops(2, Tween::Loop::YoYo).OnComplete(Note("back"));
  EXPECT_THAT(Trace(5), ElementsAre(2, 4, 2, 0, 0));
  EXPECT_EQ(log, "back ");

  Tween::Sequence(this).Append(SlideTo(4, 0.25f)).Append(SlideTo(8, 0.5f)).AppendCall(Note("lap")).SetLoops(2);
  EXPECT_THAT(Trace(7), ElementsAre(4, 6, 0, 4, 6, 8, 8));
  EXPECT_EQ(log, "back lap lap ");

  Tween::Sequence(this).Append(SlideTo(4, 0.25f)).Append(SlideTo(0, 0.5f)).SetLoops(Tween::kEndless, Tween::Loop::YoYo);
  EXPECT_THAT(Trace(8), ::testing::Pointwise(::testing::FloatNear(1e-4f), std::vector<float>{4, 2, 0, 2, 4, 8, 4, 2}));
}

TEST_F(TweenTest, ALongFrameRunsASequenceInOrderOfTime) {
  Tween::Sequence(this)
      .Append(SlideTo(10, 0.05f).OnComplete(Note("first")))
      .Join(Tween::Scale(box, 2, 0.1f))
      .AppendCall({this, [this] { box->SetPosition(Vec2(50, 0)); }})
      .AppendWait(0.03f)
      .Append(SlideTo(1, 0.07f).Relative().OnComplete(Note("last")))
      .Insert(0.06f, Tween::After(0, Note("inserted")))
      .OnComplete(Note("all"));
  EXPECT_THAT(Trace(1), ElementsAre(51));
  EXPECT_EQ(box->LocalScale(), Vec3(2));
  EXPECT_EQ(log, "first inserted last all ");
}

TEST_F(TweenTest, ASequencesEaseCanOvershoot) {
  Tween::Sequence(this).Append(SlideTo(100).OnComplete(Note("there"))).SetEase(Ease::OutBack);
  const std::vector<float> trace = Trace(4);
  EXPECT_GT(trace[1], 105);
  EXPECT_EQ(trace[3], 100);
  EXPECT_EQ(log, "there ");
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerButASequenceOutlivesItsTargets) {
  const auto window = GameObject::Create("Window");
  const auto icon = GameObject::Create("Icon");
  Tween::Scale(icon, 2, 1).OnComplete(Note("orphan"));
  Tween::Sequence(window).Append(Tween::Rotate(box, 90, 1)).AppendCall(Note("closed"));
  Tween::Sequence(kForever)
      .Insert(0, Tween::Move(icon, {5, 5}, 0.25f).OnComplete({icon, [icon] { icon->Destroy(); }}))
      .Insert(0, Tween::Rotate(icon, 90, 1))
      .Insert(0, SlideTo(4))
      .AppendCall(Note("arrived"));
  window->Destroy();

  EXPECT_THAT(Trace(4), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(box->LocalRotation(), 0);
  EXPECT_EQ(log, "arrived ");
}

TEST_F(TweenTest, AKeptTweenRestsUntilRestartedFromItsFirstStartValue) {
  const Tween squash = Tween::Sequence(box).Append(SlideTo(4, 0.5f)).Append(SlideTo(6, 0.25f)).KeepForReuse().Pause();
  EXPECT_THAT(Trace(1), ElementsAre(0));
  for (int use = 0; use < 2; ++use) {
    EXPECT_TRUE(squash.Restart().IsPlaying());
    EXPECT_THAT(Trace(4), ElementsAre(2, 4, 6, 6));
    EXPECT_FALSE(squash.IsPlaying());
  }
}

TEST_F(TweenTest, RestingTweensOfDestroyedOwnersDoNotPileUp) {
  const auto captured = std::make_shared<int>();
  for (int i = 0; i < 1000; ++i) {
    const auto enemy = GameObject::Create("Enemy");
    Tween::Sequence(enemy).AppendCall({this, [captured] {}}).KeepForReuse().Pause();
    RunFrames();
    enemy->Destroy();
  }
  EXPECT_LT(captured.use_count(), 100);
}

TEST_F(TweenTest, IsFoundByIdAndByOwner) {
  const auto group = box->AddComponent<FadeGroup>();
  SlideTo(4).SetId("slide").OnComplete(Note("never"));
  const Tween fade = Tween::Fade(group, 0, 1);

  Tween::PauseAllOf(box);
  EXPECT_THAT(Trace(1), ElementsAre(0));
  Tween::PlayAllOf(box);
  EXPECT_THAT(Trace(1), ElementsAre(1));
  EXPECT_TRUE(Tween::IsAnyPlaying("slide"));

  Tween::KillAll("slide");
  EXPECT_FALSE(Tween::IsAnyPlaying("slide"));
  EXPECT_THAT(Trace(1), ElementsAre(1));
  Tween::KillAllOf(box);
  RunQuarters(4);
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_FALSE(fade.Restart().IsAlive());
  EXPECT_EQ(log, "");
}

TEST_F(TweenTest, CallbacksMayKillRestartStartAndThrow) {
  const Tween killed = Tween::Sequence(this);
  killed.AppendCall({this, [&] { killed.Kill(); }}).AppendCall(Note("never")).OnComplete(Note("never"));
  const Tween again = Tween::Sequence(this).AppendWait(0.25f).AppendCall(Note("again"));
  again.AppendCall({this, [&] { again.Restart(); }}).AppendCall(Note("never"));
  Tween::After(0, {this, [this] { Tween::After(0, Note("started")); }});
  Tween::After(0, [] { throw Error("bad call"); });
  const auto badSetter = [](float) { throw Error("bad setter"); };
  const auto zero = [] { return 0.0f; };
  Tween::Value(this, zero, badSetter, 1, 1);

  RunQuarters(3);
  EXPECT_EQ(log, "again again started again ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad call"), HasSubstr("bad setter")));
}

Task<> NoteWhenFinished(Tween tween, Action note) {
  co_await tween.Finished();
  note();
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsAndCanBeAwaited) {
  Time::SetScale(0);
  Routines::Start(this, NoteWhenFinished(Tween::Rotate(box, 90, 0.25f), Note("scaled")));
  Routines::Start(this, NoteWhenFinished(Tween::Sequence(this).Append(SlideTo(4, 0.5f)).Unscaled(), Note("real")));
  EXPECT_THAT(Trace(1), ElementsAre(2));
  EXPECT_EQ(log, "");
  RunQuarters(2);
  EXPECT_EQ(log, "real ");
}

}  // namespace
}  // namespace velmarsk
