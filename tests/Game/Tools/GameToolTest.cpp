/*
 * Pins down the helper functions for parsing configuration strings, weighted draws, sorting,
 * copying JSON and formatting times. The parsers differ in how they treat empty and stray parts,
 * so one cannot simply replace another.
 */
#include "Game/Tools/GameTool.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

using namespace GameTool;
using GameToolTest = GameTest;

BOOST_DEFINE_ENUM_CLASS(Mode, Calm, Wild)

struct Option {
  // The weighted draw reads the weight through this method.
  int Weight() const { return weight; }
  char name;
  int weight;
};

// One field for each case of the copy: a number, a list, a name whose case differs in the JSON,
// and a map, which is not copied.
struct Target {
  int id = 1;
  std::vector<int> steps;
  std::string name = "kept";
  OrderedMap<int, int> unsupported;
  RECORD_FIELDS(Target, id, steps, name, unsupported)
};

TEST_F(GameToolTest, EachParserHasItsOwnWayWithEmptyAndStrayParts) {
  EXPECT_THAT(ConvertStringTo1DArray1(""), IsEmpty());
  EXPECT_THAT(ConvertStringTo1DArray1(" +7|-2 "), ElementsAre(7, -2));
  // Reading stops at the first empty part, so 2|50 is lost.
  EXPECT_EQ(ConvertStringTo2DArray1("1|100,,2|50"), (IntRows{{1, 100}}));
  EXPECT_THAT(ConvertStringTo2DStringList("a||b,"), ElementsAre(ElementsAre("a", "", "b")));
  // Empty and blank parts are skipped at both outer levels.
  EXPECT_EQ(ConvertStringTo3DStringList("1|2; ;3|4,,5"), (std::vector<IntRows>{{{1, 2}}, {{3, 4}, {5}}}));
  // An empty part becomes an empty row here. The stray x is passed over, but the space after 1
  // discards that number.
  EXPECT_EQ(ConvertStringTo2DArrayFast("-3|+4,,x7|1 |2"), (IntRows{{-3, 4}, {}, {7, 2}}));

  // An empty part, a fraction, a double sign and one more than the largest int.
  for (const char* bad : {"1||2", "1.5", "+-1", "2147483648"}) {
    EXPECT_THROW(ConvertStringTo1DArray1(bad), Error) << bad;
  }
  EXPECT_THROW(ConvertStringTo2DArrayFast("1|2|"), Error);
}

TEST_F(GameToolTest, AConstantIsReadAsTextNumberOrEnumerator) {
  AddTable("tbdataconfig", "Id\tValue\n1\tWild\n2\t1");
  StartFramework();
  EXPECT_EQ(GetDataConfig<Mode>(1), Mode::Wild);
  // The text 1 is no enumerator's name, so it is read as a value: Calm is 0 and Wild is 1.
  EXPECT_EQ(GetDataConfig<Mode>(2), Mode::Wild);
  EXPECT_EQ(GetDataConfig<std::string>(2), "1");
  // The error must name the table and row, so that a bad constant can be found.
  EXPECT_THAT(ErrorOf([] { GetDataConfig<int>(1); }), HasSubstr("TbDataConfig 1"));
}

TEST_F(GameToolTest, DrawsFollowTheirWeightsAndNeverRepeatAnItem) {
  const std::vector<Option> options = {{'a', 1}, {'b', 0}, {'c', 3}};
  std::map<int, int> keys;
  std::map<std::string, int> pairs;
  for (int i = 0; i < 2000; ++i) {
    ++keys[GetRandomIntByWeight("10|1,20|0,30|3")];
    const std::vector<Option> drawn = GetRandomElements(options, 2);
    ++pairs[{drawn.at(0).name, drawn.at(1).name}];
  }
  EXPECT_EQ(keys.size(), 2u);
  // Weight 3 of 4 gives 1500 of 2000 draws. The margin of 80 is about four standard deviations, so
  // chance rarely breaks the test.
  EXPECT_NEAR(keys[30], 1500, 80);
  // Once a or c is drawn, the other is the sole option left with a weight, so b cannot turn up in
  // a pair.
  EXPECT_EQ(pairs["ac"] + pairs["ca"], 2000);
  EXPECT_NEAR(pairs["ca"], 1500, 80);

  EXPECT_EQ(GetRandomIntByWeight("10|0"), 0);
  // Asking for as many as there are returns the list in its own order, so b is included despite
  // its zero weight.
  EXPECT_EQ(GetRandomElements(options, 3)[1].name, 'b');
  EXPECT_THROW(GetRandomIntByWeight("1|1,1|2"), Error);
}

TEST_F(GameToolTest, TheSortKeepsEqualItemsInOrder) {
  std::vector<std::string> words = {"bb", "c", "aa", "a"};
  // The comparison looks at length alone, so c and a count as equal, as do bb and aa, and must
  // keep their order.
  InsertionSort(words,
                [](const std::string& one, const std::string& other) { return std::ssize(one) - std::ssize(other); });
  EXPECT_THAT(words, ElementsAre("c", "a", "bb", "aa"));
}

TEST_F(GameToolTest, OnlyPlainFieldsOfExactlyTheSameNameAreCopiedFromAnObject) {
  Target target;
  // The text 5 is converted to a number, while Name does not match name.
  ConvertJObjectToClass(target, Json::parse(R"({"id":"5","steps":[1,2],"Name":"x","unsupported":{"1":1}})"));
  EXPECT_EQ(JsonTool::SerializeObject(target),
            R"({"$id":"1","id":5,"steps":[1,2],"name":"kept","unsupported":{"$id":"2"}})");
}

TEST_F(GameToolTest, TimesChangeTheirFormAtTheBounds) {
  AddTable(
      "tbkeyen",
      "LangKey\tEn\ncommon_ui_countdown_1\t{0}:{1}\ncommon_ui_countdown_2\t{0}h{1}\ncommon_ui_countdown_3\t{0}d{1}");
  StartFramework();
  // The countdown moves to the larger unit at 3600 and 86400 themselves, the single form just past
  // them: 3600 is still 60M. 90061 is a day, an hour, a minute and a second.
  const std::tuple<int64_t, std::string, std::string> cases[] = {
      {-1, "", ""},           {0, "", "0S"},          {60, "01:00", "60S"},  {61, "01:01", "1M"},
      {3600, "01h00", "60M"}, {86400, "1d00", "24H"}, {90061, "1d01", "1D"},
  };
  for (const auto& [seconds, countdown, single] : cases) {
    EXPECT_EQ(TimeShowCountDown(seconds), countdown);
    EXPECT_EQ(TimeShowSingleCD(seconds), single);
  }
  EXPECT_EQ(ConvertScale(10000), "10000");
  EXPECT_EQ(ConvertScale(10001), "10.0K");
}

TEST_F(GameToolTest, ABubbleIsPushedBackOntoTheScreen) {
  const auto bubble =
      Spawn(R"(<ScreenCanvas><Object name="Bubble" size="200 100" pos="900 -520"/></ScreenCanvas>)")->Child(0);
  // The right edge is at 900 + 100 = 1000, 40 beyond the half width of 960. The bottom is at -520
  // - 50 = -570, 30 below -540.
  EXPECT_THAT(SetUIInScreen(bubble, true), IsAt(-40, 30));
  EXPECT_THAT(SetUIInScreen(bubble, false), IsAt(0, 0));
}

}  // namespace
}  // namespace velmarsk
