/*
 * Runs short scenario texts against a one-scene pack in a temporary folder and compares the error
 * they end with, where an empty text means that every line held. The fixture writes the pack, and
 * Play writes the scenario and runs it. A test that needs another scene replaces the file with
 * Cover before it calls Play.
 */
#include "Support/EngineTest.h"
#include "drive/Scenario.h"

namespace velmarsk {
namespace {

/// The runner owns the application, so this is no EngineTest.
class ScenarioTest : public ::testing::Test {
 protected:
  ScenarioTest() {
    // The scene holds a trap for each failure tested below: Over lies on top of Under, two images
    // are called Twin, a second Label sits in a group with alpha 0, Off is disabled, and the
    // button of Broken logs an error when tapped.
    WriteFile(_folder.Path() / "pack/Scenes/Boot.xml", R"xml(
      <Scene>
        <ScreenCanvas name="Ui">
          <Image name="Under"/>
          <Image name="Over"><Text name="Label" text="Hello"/></Image>
          <FadeGroup name="Faded" alpha="0"><Image name="Label" hitTarget="false"/></FadeGroup>
          <Text name="Off" text="Unseen" enabled="false"/>
          <Image name="Twin" pos="-300 0"/>
          <Image name="Twin" pos="300 0"/>
          <Image name="Broken" pos="0 300"><Button onClick="Empty:SetActive(true)"/></Image>
          <Animator name="Empty" active="false"/>
        </ScreenCanvas>
      </Scene>)xml");
    // Lies beside the scenario file, so that a scenario can include it by its bare name.
    WriteFile(_folder.Path() / "begin.steps", "start\nexpect scene Boot\n");
  }

  /// Replaces a file of the pack, or adds one.
  void Cover(const std::string& path, std::string_view text) { WriteFile(_folder.Path() / "pack" / path, text); }

  /// Why the scenario failed; empty if it held.
  std::string Play(std::string_view lines) {
    WriteFile(_folder.Path() / "test.scenario", lines);
    // A new profile for each call, so no pref is left over from an earlier scenario. Within one
    // scenario, prefs live on through stop and start.
    const TemporaryFolder profile;
    return ErrorOf([&] {
      Scenario({_folder.Path() / "pack", profile.Path()}, false).Play(_folder.Path() / "test.scenario");
    });
  }

 private:
  TemporaryFolder _folder;
};

TEST_F(ScenarioTest, ItPassesWhenEveryLineHolds) {
  // Quotes keep a # from starting a comment, and Twin#2 picks the second of two equal names. The
  // tap on Broken logs an error, which the line right after it has to expect. The prefs are read
  // back after the second start to show that they were stored.
  EXPECT_EQ(Play(R"(
    pref count 3   # an integer
    pref name "3 # \"apples\""
    include begin.steps
    until Over
    expect text Label "Hello"
    expect hidden Faded/Label
    tap Twin#2
    tap Broken
    expect error "Animator"
    clock +86400
    stop
    start --seed 7
    expect pref count 3
    expect pref name "3 # \"apples\""
    expect pref other missing)"),
            "");
}

TEST_F(ScenarioTest, ItNamesTheLineThatDoesNot) {
  // The case with a wait in between shows that an expected error must be named directly after the
  // line that logs it; otherwise that earlier line is the one that fails.
  const std::pair<std::string, std::string> cases[] = {
      {"tap Under", "Under is covered by Ui/Over"},
      {"tap Empty", "Empty is not visible"},
      {"tap Twin", "Twin could be Ui/Twin or Ui/Twin"},
      {"tap Broken", "an error was logged"},
      {"tap Broken\nwait 1\nexpect error Animator", "an error was logged"},
      {"until Empty 1", "Empty is still not visible"},
      {"expect hidden Over", "Ui/Over is visible"},
      {"expect text Over \"Bye\"", "Over reads \"Hello\""},
      {"expect text Off \"Unseen\"", "Off is not visible"},
      {"expect pref count \"missing\"", "count is missing"},
      {"expect pref count 1", "count is missing"},
      {"expect scene Home", "the scene is 'Boot'"},
      {"expect error Anything", "no such error was logged"},
      {"wait 1 2", "'2' is one word too many"},
      {"dance", "'dance' is not a command"},
  };
  for (const auto& [lines, message] : cases) {
    EXPECT_THAT(Play("start\n" + lines), HasSubstr("test.scenario:2: " + message));
  }
}

}  // namespace
}  // namespace velmarsk

namespace velmarsk {
namespace {

TEST_F(ScenarioTest, TheMonkeySaysWhenNoTapChangesWhatCanBeTapped) {
  Cover("Scenes/Boot.xml", R"xml(
    <Scene>
      <ScreenCanvas name="Ui">
        <Image name="Dead"><Button/></Image>
        <Image name="Door" pos="0 300"><Button onClick="Room:SetActive(true)"/></Image>
        <Image name="Room" pos="0 -300" active="false"><Button/></Image>
      </ScreenCanvas>
    </Scene>)xml");
  // Door shows Room once, and from then on no button changes anything. The message must list all
  // three buttons, Room included, although it was hidden at the start.
  EXPECT_THAT(Play("start\nmonkey 200\n"), AllOf(HasSubstr("stuck in scene Boot"), HasSubstr("Ui/Dead"),
                                                 HasSubstr("Ui/Door"), HasSubstr("Ui/Room")));
}

TEST_F(ScenarioTest, TheMonkeyTriesAgainWhatWasCoveredForAWhile) {
  // The way on lies under an unseen veil, which a tap anywhere takes away without changing what can be tapped. Many
  // buttons that stay covered make a lucky draw of the way on rare, so only trying it again finds it in time.
  std::string covered;
  for (int i = 0; i < 200; ++i) {
    // A grid of 20 columns and 10 rows, so that each button has a place of its own. Button 45 is
    // in column 5 and row 2, at x 5 * 75 - 700 = -325 and y 2 * 90 - 450 = -270.
    covered +=
        fmt::format(R"(<Image name="Under{}" pos="{} {}"><Button/></Image>)", i, i % 20 * 75 - 700, i / 20 * 90 - 450);
  }
  // Later images lie over earlier ones, so the order matters. Wall hides the 200 buttons for good,
  // Exit lies above it but below Veil, and Spin and Room come last, where Veil cannot cover them.
  // Exit can be reached just after a tap has switched Veil off.
  Cover("Scenes/Boot.xml", fmt::format(R"xml(
    <Scene>
      <ScreenCanvas name="Ui">
        {}
        <Image name="Wall" anchor="fill"/>
        <Image name="Exit" pos="400 300"><Button onClick="Room:SetActive(true)"/></Image>
        <Image name="Veil" anchor="fill" color="#00000000"><Button onClick="Veil:SetActive(false)"/></Image>
        <Image name="Spin" pos="-400 -300"><Button/></Image>
        <Image name="Room" pos="0 0" active="false"><Button/></Image>
      </ScreenCanvas>
    </Scene>)xml",
                                       covered));
  // The last line makes the test fail if the monkey ends without having tapped Exit.
  EXPECT_EQ(Play("start\nmonkey 45\nexpect visible Room\n"), "");
}

}  // namespace
}  // namespace velmarsk
