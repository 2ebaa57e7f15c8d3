/*
 * Pins down how an action compares, copies, removes and calls its callbacks. The listeners append
 * a letter to a string owned by the test, so the order and number of calls can be read from it
 * even after a listener is gone. The cases centre on change at awkward moments: an action emptied
 * by its own callback, an owner destroyed during or between calls, and a callback that throws.
 */
#include "Engine/Base/Action.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

struct Listener : Tracked {
  explicit Listener(std::string& trace) : heard(trace) {}
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  std::string& heard;
};

using ActionTest = EngineTest;

TEST_F(ActionTest, MethodsAreEqualByOwnerAndFunctionAndTheLastRegistrationIsRemoved) {
  std::string heard;
  Listener one(heard);
  Listener other(heard);
  Action action = {&one, &Listener::A};
  action += {&one, &Listener::B};
  action += {&one, &Listener::A};

  // Another owner's method matches nothing here. The next removal takes the later of the two A
  // entries, so A then B remain.
  action -= {&other, &Listener::A};
  action -= {&one, &Listener::A};
  action();

  EXPECT_EQ(heard, "ab");
  EXPECT_TRUE(action.Contains({&one, &Listener::B}));
  EXPECT_FALSE(action.Contains({&other, &Listener::B}));
}

TEST_F(ActionTest, ACallWalksASnapshotButSkipsOwnersThatDieDuringIt) {
  std::string heard;
  Listener removed(heard);
  auto destroyed = std::make_unique<Listener>(heard);
  Action action;
  action += {kForever, [&] {
               // The walk goes on over its snapshot although the action is now empty, so A still
               // runs, but B is skipped because its owner has died. The second call finds nothing
               // to run.
               action = nullptr;
               destroyed.reset();
             }};
  action += {&removed, &Listener::A};
  action += {destroyed.get(), &Listener::B};

  action();
  action();

  EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, ALoneCallbackMayDropItsOwnActionAndStillUseWhatItCaptured) {
  std::string heard;
  Listener listener(heard);
  Action action;
  // The closure clears the action that holds it and then reads its captures, so the call itself
  // must keep the closure alive until it returns.
  action = {&listener, [&action, &listener, word = std::string(40, 'w')] {
              action = nullptr;
              listener.heard += word.substr(0, 2);
            }};

  action();
  action();

  EXPECT_EQ(heard, "ww");
  EXPECT_EQ(action, Action());
}

TEST_F(ActionTest, CopiesOfOneCallbackShareItsClosureButNotTheirLists) {
  std::string heard;
  Listener listener(heard);
  int calls = 0;
  const Action closure = {&listener, [&calls] { ++calls; }};
  Action copy = closure;
  copy += {&listener, &Listener::A};
  Action moved = closure;
  const Action taken = std::move(moved);

  EXPECT_TRUE(copy.Contains(closure));
  EXPECT_EQ(taken, closure);
  EXPECT_NE(copy, closure);
  // A closure is equal only to copies of itself; a second lambda with the same text is a different
  // callback.
  EXPECT_NE(Action(&listener, [&calls] { ++calls; }), closure);
  EXPECT_EQ(moved, Action());  // NOLINT(bugprone-use-after-move): a moved-from action is empty
  EXPECT_FALSE(moved);
  copy();
  closure();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, ACallbackWhoseOwnerIsGoneGivesWayWhenTheListWouldGrow) {
  std::string heard;
  Listener kept(heard);
  auto gone = std::make_unique<Listener>(heard);
  const Action goneA = {gone.get(), &Listener::A};
  Action alone = goneA;
  Action pair = goneA;
  pair += {&kept, &Listener::B};
  gone.reset();

  alone += {&kept, &Listener::A};
  pair += {&kept, &Listener::A};
  alone();

  EXPECT_FALSE(alone.Contains(goneA));
  EXPECT_EQ(alone, Action(&kept, &Listener::A));
  // The list of two was full, so it shed the one that is gone too.
  EXPECT_FALSE(pair.Contains(goneA));
  EXPECT_TRUE(pair.Contains({&kept, &Listener::B}));
  EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, AThrowEndsAPlainCallButNotAGuardedOne) {
  std::string heard;
  Listener listener(heard);
  Action action = [] { throw Error("bad row"); };
  action += {&listener, &Listener::A};

  EXPECT_THROW(action(), Error);
  EXPECT_EQ(heard, "");

  // The guarded call records the error under the given name and carries on to the listener that
  // the plain call never reached.
  action.CallGuarded("test");
  EXPECT_EQ(heard, "a");
  EXPECT_THAT(TakeErrors(), ElementsAre("test: bad row"));
}

}  // namespace
}  // namespace velmarsk
