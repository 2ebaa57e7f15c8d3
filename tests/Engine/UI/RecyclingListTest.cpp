#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/RecyclingList.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

const Vec2 kCenter{960, 540};

class NumberList : public RecyclingList {
 public:
  std::string snaps;

 protected:
  void FillCell(GameObject& cell, int index) override { cell.SetTag(std::to_string(index)); }
  void WhenSnapStarted() override { snaps += "start "; }
  void WhenSnapEnded() override { snaps += fmt::format("{} ", MiddleIndex()); }

  TEMPLATE_FIELDS(NumberList, RecyclingList, )
};

class RecyclingListTest : public EngineTest {
 protected:
  RecyclingListTest() { RegisterComponents<NumberList>(); }

  /// A view of 300 in the middle of the screen, with a cell of 100 every 120.
  void Show(int count, std::string_view attributes = "") {
    constexpr std::string_view kTemplate = R"(
      <ScreenCanvas>
        <Viewport name="List" anchor="center" size="300">
          <NumberList spacing="20" {}/>
          <Object name="Content"><Image name="Cell" anchor="top-left" pos="100 -100" size="100"/></Object>
        </Viewport>
      </ScreenCanvas>)";
    list = Spawn(fmt::format(kTemplate, attributes))->GetComponentInChildren<NumberList>();
    list->SetCount(count);
    RunFrames();
  }

  /// "item@place" for each cell that shows, left to right or bottom to top; places count from the middle of the view.
  std::string Shown() const {
    std::map<int, std::string> items;
    for (const Ref<GameObject>& cell : list->Content()->Children()) {
      if (cell->IsActiveSelf()) {
        items[RoundToInt((cell->GetRect().WorldBounds().Center() - kCenter)[list->horizontal ? 0 : 1])] += cell->Tag();
      }
    }
    std::string shown;
    for (const auto& [place, item] : items) {
      shown += fmt::format("{}{}@{}", shown.empty() ? "" : " ", item, place);
    }
    return shown;
  }

  void Drag(Vec2 by, float restSeconds) {
    Input::SendPointerMove(kCenter);
    Input::SendPointerButton(true);
    for (float step = 0; step <= 5; ++step) {
      Input::SendPointerMove(kCenter + by * step / 5.0f);
      RunFrames();
    }
    RunSeconds(restSeconds);
    Input::SendPointerButton(false);
    RunSeconds(1);
  }

  Ref<NumberList> list;
};

TEST_F(RecyclingListTest, RunsInAllFourDirectionsAndStopsAtItsEnd) {
  const struct {
    const char* attributes;
    const char* atStart;
    const char* atEnd;
  } cases[] = {
      {"", "2@-140 1@-20 0@100", "9@-100 8@20 7@140"},
      {R"(reversed="true" padding="10")", "0@-90 1@30 2@150", "7@-150 8@-30 9@90"},
      {R"(horizontal="true")", "0@-100 1@20 2@140", "7@-140 8@-20 9@100"},
      {R"(horizontal="true" reversed="true")", "2@-140 1@-20 0@100", "9@-100 8@20 7@140"},
  };
  for (const auto& [attributes, atStart, atEnd] : cases) {
    Show(10, attributes);
    EXPECT_EQ(Shown(), atStart) << attributes;
    list->ScrollTo(99);
    EXPECT_EQ(Shown(), atEnd) << attributes;
    RunSeconds(1);
    EXPECT_EQ(Shown(), atEnd) << attributes;
  }
}

TEST_F(RecyclingListTest, AFewCellsServeALongListAndFollowItsCount) {
  Show(1000);
  list->ScrollTo(500, RecyclingList::kInMiddle, 1);
  RunSeconds(1.1f);
  EXPECT_EQ(Shown(), "501@-120 500@0 499@120");
  EXPECT_LE(list->Content()->ChildCount(), 5);

  list->SetCount(600);
  EXPECT_EQ(list->MiddleIndex(), 500);
  list->SetCount(2);
  EXPECT_EQ(Shown(), "1@-20 0@100");
  list->SetCount(0);
  list->ScrollTo(3);
  RunFrames();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(list->MiddleIndex(), -1);
}

TEST_F(RecyclingListTest, AGlideReportsItsArrivalUnlessThePlayerTakesOver) {
  Show(50);
  int arrivals = 0;
  const Action count = {this, [&] { ++arrivals; }};
  list->ScrollTo(10, RecyclingList::kAtStart, 0.3f, count);
  RunSeconds(0.2f);
  EXPECT_EQ(arrivals, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(arrivals, 1);

  list->ScrollTo(40, RecyclingList::kAtStart, 1, count);
  Drag({0, 100}, 0.5f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(list->MiddleIndex(), 30);
}

TEST_F(RecyclingListTest, SnapsAnItemThatCanReachTheMiddle) {
  Show(8, R"(horizontal="true" snapping="true")");
  list->ScrollTo(3, RecyclingList::kInMiddle);
  Drag({-50, 0}, 0.5f);
  EXPECT_EQ(Shown(), "2@-120 3@0 4@120");
  Drag({-50, 0}, 0);  // The same way, flicked.
  Drag({900, 0}, 0);
  EXPECT_EQ(Shown(), "0@-120 1@0 2@120");
  EXPECT_EQ(std::exchange(list->snaps, ""), "start 3 start 4 start 1 ");

  // Quick turns of the wheel add up.
  list->OnWheel({.wheel = {0, -1}});
  RunFrames();
  list->OnWheel({.wheel = {0, -1}});
  RunSeconds(1);
  EXPECT_EQ(list->snaps, "start start 3 ");
}

TEST_F(RecyclingListTest, ALoopSpinsWithoutEndAndStopsOnAnItemWithoutTurningBack) {
  Show(2, R"(looping="true" friction="0")");
  list->ScrollTo(0, RecyclingList::kInMiddle);
  EXPECT_EQ(Shown(), "1@-120 0@0 1@120");

  for (const float speed : {-1210.0f, 1210.0f}) {
    list->SetVelocity({0, speed});
    const float start = list->Content()->LocalPosition().y;
    RunSeconds(2);
    EXPECT_EQ(list->Velocity().y, speed);
    list->ScrollTo(0, RecyclingList::kInMiddle, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Shown(), "1@-120 0@0 1@120");
    EXPECT_NEAR(list->Content()->LocalPosition().y - start, glm::sign(speed) * 11 * 240, 0.1f);
  }
}

}  // namespace
}  // namespace velmarsk
