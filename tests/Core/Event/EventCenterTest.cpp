/*
 * Checks how EventCenter matches an event's argument type to its handlers, with two handlers that
 * write what they hear into one string.
 */
#include "Core/Event/EventCenter.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class EventCenterTest : public GameTest {
 public:
  void HearNumber(int number) { heard += std::to_string(number); }
  void HearNothing() { heard += '.'; }

  EventCenter& events = EventCenter::Instance();
  std::string heard;
};

TEST_F(EventCenterTest, AValueReachesHandlersOfItsExactTypeAndThoseThatTakeNone) {
  events.On<int>("Typed", {this, &EventCenterTest::HearNumber});
  events.On("Untyped", {this, &EventCenterTest::HearNothing});

  events.Emit<int>("Typed", 1);
  events.Emit<int64_t>("Typed", 2);
  events.Emit<int>("Untyped", 3);
  events.Emit<int>("Unheard", 4);

  // The int64_t 2 leaves no mark although an int handler is registered; the untyped handler hears
  // the 3 without its value.
  EXPECT_EQ(heard, "1.");
}

TEST_F(EventCenterTest, AnEventKeepsItsKindAfterItsLastHandlerHasGone) {
  events.On<int>("Id", {this, &EventCenterTest::HearNumber});
  events.Off<int>("Id", {this, &EventCenterTest::HearNumber});
  events.Emit<int>("Id", 1);

  EXPECT_THROW(events.Emit("Id"), Error);
  EXPECT_THROW(events.On("Id", {this, &EventCenterTest::HearNothing}), Error);
  EXPECT_THROW(events.Off<float>("Id", nullptr), Error);

  // Clear drops the kind too, so the id can now take a handler without a value.
  events.Clear("Id");
  // This clears everything in the middle of the Emit, yet the second handler still runs in that
  // round.
  events.On("Id", {this, [this] { events.Clear(); }});
  events.On("Id", {this, &EventCenterTest::HearNothing});
  events.Emit("Id");
  EXPECT_EQ(heard, ".");
}

}  // namespace
}  // namespace velmarsk
