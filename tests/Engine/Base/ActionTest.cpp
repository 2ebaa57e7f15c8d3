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
               action = nullptr;
               destroyed.reset();
             }};
  action += {&removed, &Listener::A};
  action += {destroyed.get(), &Listener::B};

  action();
  action();

  EXPECT_EQ(heard, "a");
}

TEST_F(ActionTest, AThrowEndsAPlainCallButNotAGuardedOne) {
  std::string heard;
  Listener listener(heard);
  Action action = [] { throw Error("bad row"); };
  action += {&listener, &Listener::A};

  EXPECT_THROW(action(), Error);
  EXPECT_EQ(heard, "");

  action.CallGuarded("test");
  EXPECT_EQ(heard, "a");
  EXPECT_THAT(TakeErrors(), ElementsAre("test: bad row"));
}

}  // namespace
}  // namespace velmarsk
