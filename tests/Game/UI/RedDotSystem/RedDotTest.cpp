/*
 * Checks that marking a key lights every key above it and the views bound to them. The state lives
 * in the manager and not in the views, so it outlasts a scene and reaches views made later. Cells
 * made from a prefab get a key each, so that copies do not share a dot.
 */
#include "Engine/Scene/Template.h"
#include "Game/UI/RedDotSystem/RedDot.h"
#include "Game/UI/RedDotSystem/RedDotManager.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class RedDotTest : public GameTest {
 protected:
  RedDotTest() { StartFramework(); }

  static RedDotManager& Dots() { return RedDotManager::Instance(); }
  static bool Shows(Ref<GameObject> owner) { return owner->Find("Dot")->IsActiveSelf(); }

  /// Those of the one-letter keys that are on.
  static std::string Lit() {
    std::string keys = "ABCDE";
    std::erase_if(keys, [](char key) { return !Dots().GetKeyState({key}); });
    return keys;
  }
};

TEST_F(RedDotTest, AnAncestorIsOnWhileAnyKeyBelowItIs) {
  // C has two parents, B and E, so marking it lights both branches, while D lights only B and A.
  Dots().Init({{"A", {"B"}}, {"B", {"C", "D"}}, {"E", {"C"}}});
  Dots().MarkRedDot("C", true);
  EXPECT_EQ(Lit(), "ABCE");
  Dots().MarkRedDot("D", true);
  Dots().MarkRedDot("C", false);
  // B and A stay on through D, but E had only C below it and goes off.
  EXPECT_EQ(Lit(), "ABD");
  Dots().MarkRedDot("D", false);
  Dots().MarkRedDot("Unknown", true);
  EXPECT_EQ(Lit(), "");
  EXPECT_THAT(Dots().GetLeafKeys(), ElementsAre("C", "D"));
  // A already leads to C through B, so placing A under C would close a loop.
  EXPECT_THAT(ErrorOf([] { Dots().CreateMap({"C", {"A"}}); }), HasSubstr("own ancestor"));
}

TEST_F(RedDotTest, ThePacksTreeKeepsItsStateAcrossScenesAndShowsItOnViewsThatComeLater) {
  const std::string view = R"(<RedDot key="DailyTask" target="Dot"><Object name="Dot" active="false"/></RedDot>)";
  const Ref<GameObject> early = Spawn(view);
  RunFrames();
  Dots().MarkRedDot("Achievement", true);
  EXPECT_TRUE(Shows(early));

  AddContent("Scenes/Empty.xml", "<Scene/>");
  Scene::Instance().Load("Empty");
  RunFrames(2);
  ASSERT_FALSE(early);
  // Marked while no view exists, so only the manager can hold this state.
  Dots().MarkRedDot("SevenDayChallengeDay7", true);
  EXPECT_TRUE(Dots().GetKeyState("SevenDayChallenge"));

  const Ref<GameObject> late = Spawn(view);
  RunFrames();
  EXPECT_TRUE(Shows(late));
  Dots().MarkRedDot("Achievement", false);
  EXPECT_FALSE(Shows(late));
}

TEST_F(RedDotTest, ACopyOfALitCellGetsADotOfItsOwn) {
  const Ref<GameObject> first = Spawn(
      R"(<RedDot4Prefab parentKey="A" key="Cell" target="Dot"><Object name="Dot" active="false"/></RedDot4Prefab>)");
  const auto mark = [](Ref<GameObject> cell, bool state) {
    // A cell's key is the prefab's key followed by its instance id, which differs between the cell
    // and its copy.
    Dots().MarkRedDot("Cell" + std::to_string(cell->InstanceId()), state);
  };
  mark(first, true);
  // The copy is taken while the dot is lit, so it has to be brought back to the state of its own
  // key.
  const Ref<GameObject> second = Instantiate(first);
  RunFrames();
  EXPECT_TRUE(Shows(first));
  EXPECT_FALSE(Shows(second));

  mark(second, true);
  mark(first, false);
  EXPECT_FALSE(Shows(first));
  EXPECT_TRUE(Shows(second));
  // The parent stays on through the second cell alone.
  EXPECT_EQ(Lit(), "A");
}

}  // namespace
}  // namespace velmarsk
