/*
 * Runs two debug overlays from spawned markup and checks the text they show.
 */
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/UI/Text.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using OverlaysTest = GameTest;

TEST_F(OverlaysTest, TheFrameRateSettlesOnTheRealOne) {
  const auto label = Spawn(R"(<Label><FPSTool fpsText="."/></Label>)")->GetComponent<Text>();
  RunFrames(100);
  EXPECT_EQ(label->GetText(), "50 FPS | 20 ms");
}

TEST_F(OverlaysTest, TheConsoleCutsLongLinesAndKeepsTheLastFifty) {
  const auto label = Spawn(R"(<ConsoleToScreen fontSize="6"/>)")->GetComponentInChildren<Text>();
  for (int line = 0; line < 60; ++line) {
    Log::Info("{}", line);
  }
  Log::Info("{}\n\n{}", std::string(240, 'a'), std::string(121, 'b'));

  // The long message makes five lines: 240 letters give two of 120, then comes an empty one, then
  // 120 and 1. With the 60 before, that is 65, so 0 to 14 are gone.
  const std::vector<std::string_view> lines = Split(label->GetText(), '\n');
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.front(), "15");
  EXPECT_THAT(std::vector(lines.end() - 4, lines.end()),
              ElementsAre(std::string(120, 'a'), "", std::string(120, 'b'), "b"));
  // The size of 6 asked for is raised to 10.
  EXPECT_EQ(label->fontSize, 10);
}

}  // namespace
}  // namespace velmarsk
