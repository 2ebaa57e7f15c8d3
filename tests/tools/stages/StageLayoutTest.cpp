/*
 * Writes a small stage and a layout to a temporary folder, reads them with ReadStageLayout and
 * checks where things are placed, how they are named and grouped into chunks, and which mistakes
 * are reported. The last test takes the real content folder through the same steps and compares
 * the results with the map files stored there.
 */
#include "Engine/Base/Files.h"
#include "Support/EngineTest.h"
#include "stages/StageLayout.h"

namespace velmarsk::stages {
namespace {

namespace fs = std::filesystem;

/// A content folder with one stage, whose ground rises from (0, 0) to (40, 10) and then runs flat to (100, 10).
class StageLayoutTest : public ::testing::Test {
 protected:
  // The object sits at y -1, which lowers the collider's points by one: (40, 11) becomes (40, 10)
  // on the ground.
  StageLayoutTest() {
    WriteFile(_content.Path() / "Prefab/CarMode/Stage/Hill.xml", R"(
      <Object>
        <MapElementSaver fileName="HillMap.json" screenWidth="20"/>
        <Object name="Ground" pos="0 -1" layer="Ground"><ChainCollider points="0 1, 40 11, 100 11"/></Object>
      </Object>)");
  }

  StageLayout Read(std::string_view things) {
    const fs::path file = _content.Path() / "StageLayout/Hill.xml";
    WriteFile(file, fmt::format(R"(<StageLayout stage="Prefab/CarMode/Stage/Hill">{}</StageLayout>)", things));
    return ReadStageLayout(file, _content.Path());
  }

  TemporaryFolder _content;
};

TEST_F(StageLayoutTest, ThingsArePlacedOnTheGroundOrWhereTheySayAndRowsAreNamedAsCopies) {
  const StageLayout layout = Read(R"(
    <Element name="Tyres" x="20" above="0" rotation="slope"/>
    <Row name="Coin" x="36" step="4" count="3" above="2"/>
    <Element name="Sign" pos="70 3" rotation="-30"/>
    <Element name="Barrel" x="90" y="14" z="0.5"/>)");

  EXPECT_EQ(layout.fileName, "HillMap.json");
  EXPECT_EQ(MapFilePath(layout, "/c"), fs::path("/c/CarMap/HillMap.json"));
  ASSERT_EQ(layout.elements.size(), 6u);
  // Heights come from the slope of 10 over 40: at x 20 the ground is 5, and its angle is
  // atan(0.25), about 14.04 degrees. The coins stand 2 above ground of 9, 10 and 10, which gives
  // 11, 12 and 12.
  const std::tuple<std::string, Vec3, float> expected[] = {
      {"Tyres", {20, 5, 0}, 14.036243f}, {"Coin", {36, 11, 0}, 0},  {"Coin (1)", {40, 12, 0}, 0},
      {"Coin (2)", {44, 12, 0}, 0},      {"Sign", {70, 3, 0}, -30}, {"Barrel", {90, 14, 0.5f}, 0}};
  for (size_t i = 0; i < layout.elements.size(); ++i) {
    const auto& [name, position, rotation] = expected[i];
    EXPECT_EQ(layout.elements[i].objectName, name);
    EXPECT_THAT(layout.elements[i].position, IsAt(position.x, position.y)) << name;
    EXPECT_EQ(layout.elements[i].position.z, position.z) << name;
    EXPECT_NEAR(layout.elements[i].rotation, rotation, 1e-4f) << name;
  }

  // The chunk is x divided by 20, rounded down. Tyres at 20 and the coin at 36 fall into chunk 1,
  // the coins at 40 and 44 into 2, and the sign at 70 into 3.
  const MapChunks chunks = layout.Collect();
  ASSERT_THAT(chunks.at(1), ::testing::SizeIs(2)) << "20 units to a chunk";
  EXPECT_EQ(chunks.at(1)[1].prefabName, "Coin");
  EXPECT_EQ(chunks.at(2)[1].prefabName, "Coin") << "the copy is written bare";
  // The layout keeps -30, but the map file takes the angle as 330.
  EXPECT_EQ(chunks.at(3)[0].position.rotationZ, 330);
}

TEST_F(StageLayoutTest, AMistakeNamesTheLineAndWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Element name="Coin" x="5"/>)", "Hill.xml:1: Coin: give y or above"},
      {R"(<Element name="Coin" x="5" y="1" above="1"/>)", "give y or above"},
      {R"(<Element name="Coin" x="120" above="1"/>)", "x 120 is off the ground"},
      {"\n<Element x=\"5\" y=\"1\"/>", "Hill.xml:2: <Element> needs name"},
      {R"(<Row name="Coin" x="5" step="2" count="0" above="1"/>)", "at least one"},
      {R"(<Coin x="5" y="1"/>)", "<Coin> is neither"},
  };
  for (const auto& [things, error] : cases) {
    EXPECT_THAT(ErrorOf([&] { Read(things); }), HasSubstr(error)) << things;
  }
  // Comes last because it replaces the stage that the cases above need for their ground.
  WriteFile(_content.Path() / "Prefab/CarMode/Stage/Hill.xml", "<Object/>");
  EXPECT_THAT(ErrorOf([&] { Read(""); }), HasSubstr("no MapElementSaver"));
}

TEST(StageMapsTest, EveryShippedMapFileIsWhatItsLayoutGives) {
  const fs::path content = fs::path(TESTS_FOLDER).parent_path() / "content";
  int layouts = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(content / "StageLayout")) {
    const StageLayout layout = ReadStageLayout(file.path(), content);
    // Compares the whole text, so even a change in how map files are written calls for writing
    // them anew.
    EXPECT_EQ(ReadFile(MapFilePath(layout, content)), WriteMapFile(layout.Collect()))
        << file.path() << " has changed: run velmarsk-stages on it";
    ++layouts;
  }
  // Keeps the test from passing with nothing compared, as it would on an empty folder.
  EXPECT_GE(layouts, 3);
}

}  // namespace
}  // namespace velmarsk::stages
