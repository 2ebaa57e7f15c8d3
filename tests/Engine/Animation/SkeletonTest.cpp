/*
 * Plays clips on a small rig and checks bone positions, drawn pixels and the order of events. The
 * fixture adds a sheet of three coloured frames and a rig with the bones body, arm and hand, then
 * spawns a doll with a BoneFollower on the hand. Event names and the notes of completion callbacks
 * go into one list, heard, so tests can compare their order. Tests step in quarter seconds and
 * read poses through BoneToWorld, or the screen through small screenshots.
 */
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

// Red, green and blue are frames 0, 1 and 2 of the sheet; kNothing is the empty background.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    AddContent("Parts.svg", R"(
      <svg width="240" height="80" data-frames="3">
        <defs><rect id="frame" width="80" height="80"/></defs>
        <use href="#frame" fill="#f00"/><use href="#frame" x="80" fill="#0f0"/><use href="#frame" x="160" fill="#00f"/>
      </svg>)");
    // At rest the arm starts 80 to the right and points up, which puts the hand at 80, 40 in
    // pixels. With 40 pixels to a unit that is 2, 1 in the world. The hat slot has no frame of its
    // own and shows nothing until a skin gives it one.
    AddContent("Doll.skeleton", R"(
      <Skeleton sprite="Parts">
        <Bone name="body"><Bone name="arm" pos="80 0" rotation="90"><Bone name="hand" pos="40 0"/></Bone></Bone>
        <Slot bone="body" frame="0"/>
        <Slot name="hat" bone="body" pos="0 160"/>
        <Skin name="green"><Part slot="body" frame="1"/><Part slot="hat" frame="1"/></Skin>
        <Skin name="blueHat"><Part slot="hat" frame="2"/></Skin>
        <Clip name="Swing">
          <Track bone="arm" rotation="0: 0, 1: -180" pos="0: 0, 1: 0 80" scale="0: 1, 1: 3"/>
          <Track slot="body" alpha="0: 1, 1: 0"/>
          <Event at="1" name="swung"/>
          <Event at="0" name="raised"/>
        </Clip>
        <Clip name="Walk" ease="in-quad">
          <Track bone="body, hand" lag="0.5" rotation="0: 0, 1: 16"/>
          <Event at="0.5" name="step"/>
        </Clip>
        <Clip name="Leap"><Track bone="body" pos="0: 4000 0"/></Clip>
      </Skeleton>)");
    // Shows 27 units in height, so a screenshot 54 pixels high has two pixels to a unit, or one
    // for every 20 pixels of the rig. The division in Above relies on this.
    Spawn(R"(<Camera halfHeight="13.5"/>)");
    doll = Spawn(R"(<Skeleton name="Doll" rig="Doll"><BoneFollower name="Gun" bone="hand"/></Skeleton>)");
    skeleton = doll->GetComponent<Skeleton>();
    skeleton->onEvent += {this, [this](std::string_view name) { heard.emplace_back(name); }};
  }

  void RunQuarters(int count) { RunFrames(count, 0.25f); }
  int Bone(std::string_view name) const { return skeleton->GetRig().FindBone(name).value(); }
  Vec2 Hand() const { return skeleton->BoneToWorld(Bone("hand")).origin; }
  Action Note(std::string text) {
    return {this, [this, text] { heard.push_back(text); }};
  }
  // Empties the list, so that the next check sees only what came after.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  /// What is drawn this many pixels above the middle of the screen.
  static Pixel Above(int pixels) { return TakeScreenshot({96, 54}).At(48, 27 - pixels / 20); }

  Ref<GameObject> doll;
  Ref<Skeleton> skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, KeysAreOffsetsFromTheSetupPoseWhichStoppingRestores) {
  EXPECT_THAT(Hand(), IsAt(2, 1));
  skeleton->Play("Swing", false);
  RunQuarters(2);
  // Halfway the arm has turned back to 0, moved up by 40 and doubled in scale, so the hand is at
  // 80 + 2 * 40, 40 in pixels.
  EXPECT_THAT(Hand(), IsAt(4, 1));
  RunQuarters(4);
  // At the end the arm is at 80, 80, points down and has three times its length, so the hand is at
  // 80, 80 - 120.
  EXPECT_THAT(Hand(), IsAt(2, -1)) << "the last pose is held";
  EXPECT_EQ(Above(0), kNothing);

  skeleton->Stop();
  EXPECT_THAT(Hand(), IsAt(2, 1));
  EXPECT_EQ(Above(0), kRed);

  skeleton->Play("Walk", true);
  RunQuarters(5);
  // At 1.25 the loop is 0.25 into its second pass, and in-quad gives 0.0625 of 16. The hand comes
  // second in the track and lags by 0.5, which wraps to 0.75 and gives 0.5625 of 16.
  EXPECT_FLOAT_EQ(skeleton->ClipPose(Bone("body")).rotation, 1);
  EXPECT_FLOAT_EQ(skeleton->ClipPose(Bone("hand")).rotation, 9) << "the lag wraps around";
}

TEST_F(SkeletonTest, QueuedClipsFollowInTurnWithoutLosingTimeOrEvents) {
  skeleton->Play("Swing", false, Note("done"));
  // The delay counts from the start of the clip before, so a whole Swing length means that Walk
  // follows right at its end.
  skeleton->Queue("Walk", true, skeleton->ClipLength("Swing"));
  skeleton->speed = 3;
  // At triple speed this is 1.5 seconds. The second frame ends Swing at 1 and gives the remaining
  // 0.5 to Walk, just enough to reach its step.
  RunQuarters(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("raised", "swung", "done", "step"));

  skeleton->speed = 1;
  // Takes Walk from 0.5 to 1.5. The step at 0.5 was already raised and is not heard again, only
  // the one in the second pass.
  RunQuarters(4);
  skeleton->Queue("Swing", false);
  RunQuarters(1);
  EXPECT_EQ(skeleton->ClipName(), "Walk") << "a loop finishes its pass";
  RunQuarters(20);
  EXPECT_THAT(TakeHeard(), ElementsAre("step", "raised", "swung"));

  skeleton->Queue("Swing", false);
  skeleton->Queue("Walk", true, 0.5f);
  RunQuarters(1);
  EXPECT_EQ(skeleton->ClipName(), "Swing") << "the time since the last clip ended does not count";
  RunQuarters(3);
  EXPECT_THAT(TakeHeard(), ElementsAre("raised", "step")) << "a delay cuts the clip before it short";
}

TEST_F(SkeletonTest, AReplacedClipNeverCompletesAndTakesItsQueueWithIt) {
  skeleton->Play("Swing", false, Note("swing done"));
  skeleton->Queue("Leap", false);
  // Throws out both Swing and the queued Leap before a frame has run, so not even "raised" is
  // heard.
  skeleton->Play("Walk", true, Note("pass"));
  // A failed Play throws before it changes anything: Walk goes on for its two passes.
  EXPECT_THAT(ErrorOf([&] { skeleton->Play("Fly", true); }), HasSubstr("no clip 'Fly'"));
  RunQuarters(8);
  EXPECT_THAT(heard, ElementsAre("step", "pass", "step", "pass"));
}

TEST_F(SkeletonTest, ListenersMayThrowRestartOrDestroy) {
  int restarts = 0;
  Action again;
  // Captured by reference, because the action hands itself to Play again; again must outlive the
  // frames run below.
  again = {this, [&] {
             ++restarts;
             skeleton->Play("Leap", true, again);
             // The error is reported and does not stop the restarted clip.
             throw Error("spoilt");
           }};
  skeleton->Play("Leap", true, again);
  RunFrames(2);
  EXPECT_EQ(restarts, 2) << "a clip of no length ends once a frame";
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("spoilt")));

  skeleton->Play("Swing", false, Note("done"));
  skeleton->onEvent += {this, [this](std::string_view) { doll->Destroy(); }};
  // One frame now covers the whole of Swing. The listener destroys the doll at "raised", so
  // neither "swung" nor the completion may follow.
  skeleton->speed = 10;
  RunQuarters(2);
  EXPECT_THAT(heard, ElementsAre("raised"));
}

TEST_F(SkeletonTest, LaterSkinsCoverEarlierOnesAndMissingOnesAreReported) {
  // Wear returns the names it did not find; the empty name is passed over. Both skins dress the
  // hat, and the later one wins.
  EXPECT_THAT(skeleton->Wear({"green", "", "gold", "blueHat"}), ElementsAre("gold"));
  EXPECT_EQ(Above(0), kGreen);
  EXPECT_EQ(Above(160), kBlue);

  // Each call replaces the whole outfit, so the body goes back to the red frame of its slot.
  EXPECT_THAT(skeleton->Wear({"blueHat"}), IsEmpty());
  EXPECT_EQ(Above(0), kRed);

  doll->Destroy();
  Spawn(R"(<ScreenCanvas><Skeleton name="Doll" rig="Doll" skins="blueHat, green, gold"/></ScreenCanvas>)");
  EXPECT_EQ(Above(160), kGreen) << "in a canvas a pixel is a unit";
  // Skins named in a template have no caller to return to, so a missing one is logged.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no skin 'gold'")));
}

TEST_F(SkeletonTest, ACrowdIsOneDrawCallAndAClipCanReachIntoView) {
  EXPECT_THAT(skeleton->Wear({"green"}), IsEmpty());
  // Leap moves the body by 4000 pixels, or 100 units, which brings the copies back to the middle.
  // Testing visibility by the object's own position would drop them.
  doll->SetPosition(Vec2(-100, 0));
  for (int i = 0; i < 100; ++i) {
    Instantiate(doll)->GetComponent<Skeleton>()->Play("Leap", false);
  }
  DrawList list;
  DrawScene(list, {1280, 720});
  EXPECT_EQ(list.batches.size(), 1u);
  // A hundred copies with two slots of four corners each; the doll itself does not play Leap and
  // stays out of view.
  EXPECT_EQ(list.vertices.size(), 100u * 2 * 4);
}

TEST_F(SkeletonTest, AFollowerKeepsToItsBoneThroughFlipsAndOverrides) {
  const Ref<GameObject> gun = doll->Find("Gun");
  doll->SetPosition(Vec2(10, 0));
  skeleton->flipX = true;
  skeleton->Play("Swing", false);
  RunQuarters(2);
  // The hand would be at 4, 1 from the doll; flipped it is at -4, 1, and the doll stands at 10.
  EXPECT_THAT(gun->Position(), IsAt(6, 1));
  EXPECT_THAT(gun->ToWorld({1, 1}), IsAt(5, 2)) << "mirrored, and at its own size";

  skeleton->OverrideBone(Bone("arm"), BonePose{.rotation = -90});
  // An unknown bone is turned down and the follower stays on the hand.
  EXPECT_FALSE(gun->GetComponent<BoneFollower>()->Follow("tail"));
  RunQuarters(2);
  // The override replaces the whole pose of the arm, position and scale included: from the body's
  // origin the hand hangs 40 pixels down.
  EXPECT_THAT(gun->Position(), IsAt(10, -1));

  skeleton->OverrideBone(Bone("arm"), std::nullopt);
  EXPECT_TRUE(gun->GetComponent<BoneFollower>()->Follow("arm"));
  // The clip's last pose is back without another frame: the arm is at 80, 80 in pixels, mirrored
  // to -2, 2 in units.
  EXPECT_THAT(gun->Position(), IsAt(8, 2));
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedByLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Bone name="a"/>)", "already a <Bone> 'a'"},
      {R"(<Slot bone="b"/>)", "no bone 'b'"},
      {R"(<Slot bone="a" frame="3"/>)", "frame 3"},
      {R"(<Skin name="s"><Part slot="hat"/></Skin>)", "no slot 'hat'"},
      {R"(<Clip name="c"><Track bone="a" alpha="0: 1"/></Clip>)", "no attribute 'alpha'"},
      {R"(<Clip name="c"><Track bone="a, a" pos="0: 1"/></Clip>)", "already has a track"},
      {R"(<Clip name="c" length="1"><Event at="2" name="e"/></Clip>)", "beyond its length"},
      {R"(<Box name="r" bone="b" points="0 0, 1 0, 0 1"/>)", "no bone 'b'"},
      {R"(<Box name="r" bone="a" points="0 0, 1 0"/>)", "at least three points"},
  };
  int count = 0;
  for (const auto& [line, message] : cases) {
    const std::string name = fmt::format("Bad{}", ++count);
    AddContent(name + ".skeleton", fmt::format("<Skeleton sprite='Parts'><Bone name='a'/>\n{}</Skeleton>", line));
    EXPECT_THAT(ErrorOf([&] { Assets::Load<Rig>(name); }), AllOf(HasSubstr(name + ".skeleton:2"), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace velmarsk
