/*
 * Covers the plain data functions behind map files, without a scene: names and turns are
 * normalised, placed things are sorted into chunks by x, and the chunks are written to JSON and
 * parsed again. Bad input is refused with an error whose text the tests match in part.
 */
#include "Game/Car/Map/MapElementData.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

TEST(MapElementDataTest, TheTemplateNameDropsATrailingCopyNumberAndTheBlanksBeforeIt) {
  // Only one bracket at the very end is dropped, so "Sign (old) (2)" keeps "(old)". A name that is
  // nothing but a number leaves an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"Coin", "Coin"},
      {"Coin (3)", "Coin"},
      {"Zombie1  (12)", "Zombie1"},
      {"Crate(1)", "Crate"},
      {"Sign (old) (2)", "Sign"},
      {"Barrel (1) lid", "Barrel (1) lid"},
      {"Tyres ()", "Tyres"},
      {"(2)", ""},
  };
  for (const auto& [objectName, templateName] : cases) {
    EXPECT_EQ(TemplateNameOf(objectName), templateName) << objectName;
  }
}

TEST(MapElementDataTest, TurnsAreWrittenFromZeroUpTo360) {
  // The hard case is -1e-6: adding 360 to it rounds to exactly 360 in a float, which must still
  // come out as 0.
  const std::pair<float, float> cases[] = {{-30, 330}, {0, 0},    {-0.0f, 0},  {360, 0},
                                           {390, 30},  {-720, 0}, {-1e-6f, 0}, {359.5f, 359.5f}};
  for (const auto& [degrees, written] : cases) {
    const float turn = PositiveDegrees(degrees);
    EXPECT_EQ(turn, written) << degrees;
    // Negative zero equals zero in the check above, so its sign has to be tested apart.
    EXPECT_FALSE(std::signbit(turn)) << degrees;
  }
}

TEST(MapElementDataTest, ThingsGoToTheChunkUnderThemInTheirOrderAndComeBackFromTheFile) {
  const PlacedElement laidOut[] = {{"Coin (2)", {41, 3, 0}, -30},
                                   {"Tyres", {-0.5f, 0, 0}, 10},
                                   {"Coin", {0, 2.5f, 0}, 0},
                                   {"Zombie1 (1)", {39.99f, 1, 0.5f}, 725}};
  // With chunks 40 wide, 41 falls in chunk 1 and 39.99 in chunk 0. -0.5 belongs to chunk -1, so
  // the division must round down; cutting off the fraction would put it in chunk 0.
  const MapChunks chunks = CollectMapElements(laidOut, 40);

  ASSERT_THAT(chunks, ::testing::SizeIs(3));
  ASSERT_THAT(chunks.at(-1), ::testing::SizeIs(1));
  ASSERT_THAT(chunks.at(0), ::testing::SizeIs(2));
  EXPECT_EQ(chunks.at(0)[0].prefabName, "Coin");
  EXPECT_EQ(chunks.at(0)[1].prefabName, "Zombie1");
  // 725 degrees is two full turns and 5 over.
  EXPECT_EQ(chunks.at(0)[1].position.rotationZ, 5);
  EXPECT_EQ(chunks.at(1)[0].prefabName, "Coin");
  EXPECT_EQ(chunks.at(1)[0].position.rotationZ, 330);

  const std::string text = WriteMapFile(chunks);
  EXPECT_THAT(text, HasSubstr(R"("rotationZ": 330.0)"));
  EXPECT_THAT(text, HasSubstr(R"("y": 2.5,)")) << "written as the float's own decimal, not its double's";
  const MapChunks read = ParseMapFile(text);
  ASSERT_EQ(read.size(), chunks.size());
  for (const auto& [chunk, elements] : chunks) {
    ASSERT_EQ(read.at(chunk).size(), elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      EXPECT_EQ(read.at(chunk)[i].prefabName, elements[i].prefabName);
      // Compared exactly, so the decimals written must bring back the same floats, 39.99 included.
      EXPECT_EQ(read.at(chunk)[i].position.ToVector3(), elements[i].position.ToVector3());
      EXPECT_EQ(read.at(chunk)[i].position.ToRotation(), elements[i].position.ToRotation());
    }
  }
  EXPECT_THAT(ErrorOf([&] { CollectMapElements(laidOut, 0); }), HasSubstr("0 units wide"));
}

TEST(MapElementDataTest, TextThatIsNoMapFileIsRefusedWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"0\": [", "object of chunks"},
      {"[]", "object of chunks"},
      {R"({"one": []})", "one"},
      {R"({"0": 3})", "chunk 0 is not a list"},
      {R"({"2": [{"position": {"x": 1, "y": 2, "z": 0, "rotationZ": 0}}]})", "chunk 2 lacks"},
      {R"({"0": [{"position": {"x": "1", "y": 2, "z": 0, "rotationZ": 0}, "prefabName": "Coin"}]})", "'x'"},
      {R"({"0": [{"position": {"x": 1, "y": 2, "z": 0}, "prefabName": "Coin"}]})", "'rotationZ'"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT(ErrorOf([&] { ParseMapFile(text); }), HasSubstr(reason)) << text;
  }
  // An object without chunks is a valid, empty map.
  EXPECT_THAT(ParseMapFile("{}"), IsEmpty());
}

}  // namespace
}  // namespace velmarsk
