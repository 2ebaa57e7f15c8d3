/*
 * Holds the indexed list to the same behaviour as the plain action. Small cases fix the order of
 * calls, removal of the last match, the snapshot taken by a call and the shedding of dead owners.
 * The last test then plays one seeded random script on both list types and compares the traces, so
 * a difference in behaviour shows up as a difference in text.
 */
#include <functional>
#include <random>

#include "Engine/Base/IndexedAction.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

struct Listener : Tracked {
  Listener(std::string& trace, char name) : heard(trace), name(name) {}
  void A() { heard += {name, 'a', ' '}; }
  void B() { heard += {name, 'b', ' '}; }
  std::string& heard;
  char name;
};

TEST(IndexedActionTest, RegistrationsRunInOrderAndRemovalTakesTheLastOne) {
  std::string heard;
  Listener one(heard, '1');
  Listener two(heard, '2');
  IndexedAction list;
  list += {&one, &Listener::A};
  list += {&two, &Listener::B};
  list += {&one, &Listener::A};
  list += {&two, &Listener::A};

  // The list goes from 1a 2b 1a 2a to 1a 2b 2a, then to 1a 2a. Adding 2b again puts it at the end,
  // not in its old place.
  list -= {&one, &Listener::A};
  list -= {&two, &Listener::B};
  list -= {&one, &Listener::B};  // Was never in.
  list += {&two, &Listener::B};
  list();

  EXPECT_EQ(heard, "1a 2a 2b ");
  EXPECT_TRUE(list.Contains({&one, &Listener::A}));
  EXPECT_FALSE(list.Contains({&one, &Listener::B}));
}

TEST(IndexedActionTest, ACallWalksTheListAsItStoodWhenItBegan) {
  std::string heard;
  Listener one(heard, '1');
  Listener two(heard, '2');
  IndexedAction list;
  list += {kForever, [&] {
             // The first call still runs 2a and does not run the new 1b. The second starts with 1a
             // and 1b, and the further 1b it adds has to wait in turn.
             list -= {&two, &Listener::A};
             list += {&one, &Listener::B};
           }};
  list += {&one, &Listener::A};
  list += {&two, &Listener::A};

  list();
  EXPECT_EQ(heard, "1a 2a ");
  heard.clear();
  list();
  EXPECT_EQ(heard, "1a 1b ");
}

TEST(IndexedActionTest, OwnersThatDieAreSkippedAndShedWithoutLeaving) {
  std::string heard;
  Listener kept(heard, 'k');
  std::vector<std::unique_ptr<Listener>> gone;
  IndexedAction list;
  for (int i = 0; i < 100; ++i) {
    list += {gone.emplace_back(std::make_unique<Listener>(heard, 'g')).get(), &Listener::A};
  }
  list += {&kept, &Listener::A};
  gone.clear();

  list();
  list();

  EXPECT_EQ(heard, "ka ka ");
  EXPECT_EQ(list.HeldCount(), 1u);
}

/// One owner of the lists of the comparison below, with a method and a closure to register.
struct Puppet : Tracked {
  Puppet(std::string& trace, int id, std::function<void(int)> onAct) : trace(trace), id(id), onAct(std::move(onAct)) {}
  void Act() { Note('m'); }
  void Note(char what) {
    trace += std::to_string(id) + what + ' ';
    onAct(id);
  }
  std::string& trace;
  int id;
  std::function<void(int)> onAct;
  // Kept as a member because a lambda written afresh would not equal the one registered, and could
  // not be removed. It captures this, so a puppet must stay at one address.
  Action closure{this, [this] { Note('c'); }};
};

/// Plays the same seeded run of additions, removals, deaths and calls, many of them from inside a call, on a list of
/// type `List`, and gives what ran in which order.
template <class List>
std::string Play(unsigned seed) {
  constexpr int kPuppets = 12;
  constexpr int kSteps = 3000;
  std::string trace;
  // Both list types draw the same numbers as long as they run the same callbacks in the same
  // order; after a first difference the traces drift apart.
  std::mt19937 random(seed);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  List list;
  std::vector<std::unique_ptr<Puppet>> puppets(kPuppets);
  std::vector<int> acting(kPuppets);  // A puppet whose callback is running must not die under it.
  int depth = 0;
  std::function<void(int)> change;
  const auto onAct = [&](int self) {
    ++acting[self];
    if (pick(4) == 0) {
      change(self);
    } else if (depth < 3 && pick(30) == 0) {
      // Nested calls stop at three below the outer one, which bounds the recursion. The brackets
      // in the trace show where each began and ended.
      ++depth;
      trace += "( ";
      list();
      trace += ") ";
      --depth;
    }
    --acting[self];
  };
  for (int id = 0; id < kPuppets; ++id) {
    puppets[id] = std::make_unique<Puppet>(trace, id, onAct);
  }
  const auto callbackOf = [&](int id, bool closure) {
    Puppet* puppet = puppets[id].get();
    // A puppet that is gone yields an empty action, so adding, removing and looking up an empty
    // one are compared as well.
    return !puppet ? Action() : closure ? puppet->closure : Action(puppet, &Puppet::Act);
  };
  change = [&](int self) {
    const int id = pick(kPuppets);
    const bool closure = pick(2) == 0;
    switch (pick(8)) {
      case 0:
      case 1:
      case 2:
        list += callbackOf(id, closure);
        break;
      case 3:
      case 4:
      case 5:
        list -= callbackOf(id, closure);
        break;
      case 6:
        trace += list.Contains(callbackOf(id, closure)) ? "in " : "out ";
        break;
      default:
        // Calls from outside pass -1, which matches no puppet. A replacement keeps the id but is a
        // new owner, so registrations of the old puppet stay dead.
        if (id != self && acting[id] == 0) {
          puppets[id] = pick(2) == 0 ? std::make_unique<Puppet>(trace, id, onAct) : nullptr;
        }
    }
  };
  for (int step = 0; step < kSteps; ++step) {
    if (pick(10) == 0) {
      trace += "| ";
      list();
    } else {
      change(-1);
    }
  }
  return trace;
}

TEST(IndexedActionTest, RunsExactlyAsAnActionDoesUnderAnyMixOfChanges) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(Play<IndexedAction>(seed), Play<Action>(seed));
  }
}

}  // namespace
}  // namespace velmarsk
