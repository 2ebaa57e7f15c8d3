#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Base/Cast.h"

namespace velmarsk {
namespace {

struct Root {
  virtual ~Root() = default;
  int root = 0;
};
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};

// Many types, some of which listen, the listener lying at a different place in each, so that a slot that answered
// for one type and is asked for another would give a wrong pointer or a wrong "no".
template <int N>
struct Plain : Root {
  int own[N] = {};
};
template <int N>
struct Hearing : Root, Listener {
  int own[N] = {};
};
template <int N>
struct HearingFirst : Listener, Root {
  int own[N] = {};
};

template <int... N>
void AddAll(std::vector<std::unique_ptr<Root>>& objects, std::integer_sequence<int, N...> /*unused*/) {
  (objects.push_back(std::make_unique<Plain<N + 1>>()), ...);
  (objects.push_back(std::make_unique<Hearing<N + 1>>()), ...);
  (objects.push_back(std::make_unique<HearingFirst<N + 1>>()), ...);
}

TEST(RememberedCastTest, AnswersAsTheLibrarysCastForManyTypesMetInTurn) {
  std::vector<std::unique_ptr<Root>> objects;
  // Several times as many types as there are slots: each is worked out again and again, in an order that mixes them.
  AddAll(objects, std::make_integer_sequence<int, 40>{});
  AddAll(objects, std::make_integer_sequence<int, 40>{});
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < objects.size(); ++i) {
      Root* object = objects[(i * 7 + static_cast<size_t>(round)) % objects.size()].get();
      ASSERT_EQ(RememberedCast<Listener>(object), dynamic_cast<Listener*>(object)) << i;
      const Root* constant = object;
      ASSERT_EQ(RememberedCast<const Listener>(constant), dynamic_cast<const Listener*>(constant)) << i;
    }
  }
  Root* none = nullptr;
  EXPECT_EQ(RememberedCast<Listener>(none), nullptr);
}

}  // namespace
}  // namespace velmarsk
