#include "Engine/Assets/Assets.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using LayoutTest = EngineTest;

Rect BoundsOf(Ref<GameObject> root, std::string_view path) {
  return root->Find(path)->GetRect().WorldBounds();
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneForcedRebuild) {
  const auto root = Spawn(R"(
    <Column size="250 0" pivot="0 1" padding="10" spacing="5" stretch="true">
      <SizeFitter fitHeight="true"/>
      <Image name="Background" anchor="fill"><OutsideLayout/></Image>
      <Row name="Line" size="0 40" align="top-right" spacing="10">
        <Object name="A" size="50 20"/><Object name="Off" active="false"/><Object name="B" size="30 40"/>
      </Row>
      <Grid name="Cells" cellSize="100 50" spacing="10" align="top-left">
        <SizeFitter fitHeight="true"/>
        <Object name="1"/><Object name="2"/><Object name="3"/>
      </Grid>
    </Column>)");

  LayoutDriver::Rebuild(*root);

  EXPECT_EQ(BoundsOf(root, "Background"), (Rect{{0, -175}, {250, 0}}));
  EXPECT_EQ(BoundsOf(root, "Line/A"), (Rect{{150, -30}, {200, -10}}));
  EXPECT_EQ(BoundsOf(root, "Cells/3"), (Rect{{10, -165}, {110, -115}}));
}

TEST_F(LayoutTest, LinesBreakWhereAReaderExpects) {
  const auto font = Assets::Require<Font>("Fonts/Main_en");
  const struct {
    std::string text;
    std::string roomFor;
    std::vector<size_t> lineLengths;
  } cases[] = {
      {"one two three", "one two th", {7, 5}}, {"one\n\ntwo", "one two", {3, 0, 3}},
      {"one\r\na\tb", "one two", {3, 3}},      {"mmmmm", "mm", {2, 2, 1}},
      {"一二三。四", "一二三", {2, 3}},        {"<color=#f00>one</color> <b>", "one <b>", {7}},
      {"<color=red>", "<color=red>", {11}},    {"\xE4\xB8 cut", "mmmmm", {5}},
  };
  for (const auto& [text, roomFor, lineLengths] : cases) {
    const float room = TextLayout::Of(roomFor, *font, INFINITY, false).width + 0.05f;
    std::vector<size_t> lengths;
    for (const TextLayout::Line& line : TextLayout::Of(text, *font, room, true).lines) {
      lengths.push_back(line.letters.size());
    }
    EXPECT_EQ(lengths, lineLengths) << text;
  }
}

TEST_F(LayoutTest, ATextShrinksIntoItsRectangleOrTheRectangleFollowsTheText) {
  const auto label = Spawn(R"(<Label size="200 60" text="Much too long for this"/>)")->GetComponent<Text>();
  EXPECT_GT(label->PreferredSize(kHorizontal), 300);
  EXPECT_NEAR(label->TextBounds().Width(), 195, 6);

  const auto paragraph =
      Spawn(R"(<Paragraph size="200 0" fontSize="40" text="One"><SizeFitter fitHeight="true"/></Paragraph>)");
  RunFrames();
  EXPECT_FLOAT_EQ(paragraph->GetRect().Size().y, 48);
  paragraph->GetComponent<Text>()->SetText("Several longish phrases");
  RunFrames();
  EXPECT_FLOAT_EQ(paragraph->GetRect().Size().y, 3 * 48);
}

}  // namespace
}  // namespace velmarsk
