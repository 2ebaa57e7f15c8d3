/*
 * Checks the order in which a TaskList reports its beginning, progress and end, by joining the
 * callbacks into one string. Slow steps finish when a test says so, quick ones within Begin
 * itself.
 */
#include "Core/Tasks/TaskList.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

class TaskListTest : public GameTest {
 protected:
  TaskListTest() {
    chain->OnBegin = {this, [this] { heard += "begin "; }};
    chain->OnProgress = {this, [this] { heard += "progress "; }};
    chain->OnCompleted = {this, [this] { heard += "done "; }};
  }

  std::shared_ptr<TaskSolo> AddSlowStep() {
    auto step = std::make_shared<TaskSolo>("slow");
    chain->Add(step);
    return step;
  }
  void AddFunctionStep() { chain->Add(std::make_shared<TaskFunction<int>>("quick", nullptr, 0)); }
  static void Finish(TaskSolo& step) { step.CallListener(step.OnCompleted); }

  std::unique_ptr<TaskList> chain = std::make_unique<TaskList>("chain");
  std::string heard;
};

TEST_F(TaskListTest, StepsThatFinishLaterReportInOrderAndOnlyOnce) {
  const auto first = AddSlowStep();
  const auto second = AddSlowStep();
  chain->Begin();
  Finish(*first);
  Finish(*first);
  EXPECT_EQ(chain->Progress(), 0.5f);
  Finish(*second);
  // Each step reports progress when it starts and when it ends, which makes four. The second
  // Finish of the first step adds nothing.
  EXPECT_EQ(heard, "progress begin progress progress progress done ");
}

TEST_F(TaskListTest, StepsThatFinishAtOnceNestTheirReportsAndRunAgainAfterAReset) {
  AddFunctionStep();
  AddFunctionStep();
  for (int run = 0; run < 2; ++run) {
    chain->Begin();
    // Each quick step ends inside the call that starts it, so the whole chain is done before the
    // outer Begin gets to report "begin".
    EXPECT_EQ(std::exchange(heard, ""), "progress progress done progress progress begin ");
    chain->Reset();
  }
}

TEST_F(TaskListTest, InParallelTheLastToFinishCompletesTheChainAndACancelledOneIsDeaf) {
  chain->asyncMode = true;
  const auto first = AddSlowStep();
  const auto second = AddSlowStep();
  chain->Begin();
  Finish(*second);
  Finish(*first);
  // In parallel mode only finished steps report, and the order in which they finish does not
  // matter.
  EXPECT_EQ(std::exchange(heard, ""), "progress progress done ");

  chain->Reset();
  chain->Begin();
  chain->Cancel();
  Finish(*first);
  EXPECT_EQ(heard, "");
}

TEST_F(TaskListTest, ItsOwnListenerMayDestroyTheChain) {
  AddFunctionStep();
  AddFunctionStep();
  chain->OnCompleted = {this, [this] { chain.reset(); }};
  chain->Begin();
  // The chain is destroyed while its own Begin is still running. The reports that would follow
  // "done" in the test above must not be made.
  EXPECT_EQ(heard, "progress progress ");
}

}  // namespace
}  // namespace velmarsk
