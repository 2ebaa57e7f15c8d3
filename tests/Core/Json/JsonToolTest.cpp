/*
 * Writes and reads small records with nested, listed, mapped, shared, weak and optional fields,
 * and checks the exact text, the input that is tolerated and the error messages.
 */
#include "Core/Json/JsonTool.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

enum class Rank { Low = 1, High = 2 };

struct Part {
  int id = 0;
  RECORD_FIELDS(Part, id)
};

struct Machine {
  std::string name;
  float weight = 0;
  Rank rank = Rank::Low;
  std::vector<Part> parts;
  OrderedMap<int, int64_t> stock;
  std::shared_ptr<Part> main;
  std::shared_ptr<Part> spare;
  std::optional<bool> tested;
  RECORD_FIELDS(Machine, name, weight, rank, parts, stock, main, spare, tested)
};

struct Tree {
  std::vector<Tree> children;
  // Weak, so that a tree that points to itself can still be freed.
  std::weak_ptr<Tree> top;
  RECORD_FIELDS(Tree, children, top)
};

TEST(JsonToolTest, RecordsAreWrittenWithRunningIdsAndSharedObjectsComeBackShared) {
  const auto shared = std::make_shared<Part>(Part{9});
  // The first stock value needs more than 32 bits, and the keys 2 and 1 are out of order to show
  // that insertion order is kept.
  const Machine machine{"Drill \"中\"", 0.1f, Rank::High, {{4}}, {{2, 5'000'000'000}, {1, 3}}, shared, shared};

  const std::string text = JsonTool::SerializeObject(machine);
  // Ids follow the order of writing: 1 for the machine, 2 for the part in the list, 3 for the map,
  // 4 for `main`. The list itself gets none, and `spare`, being the same object, is a reference to
  // 4.
  EXPECT_EQ(
      text,
      R"({"$id":"1","name":"Drill \"中\"","weight":0.1,"rank":2,"parts":[{"$id":"2","id":4}],)"
      R"("stock":{"$id":"3","2":5000000000,"1":3},"main":{"$id":"4","id":9},"spare":{"$ref":"4"},"tested":null})");

  const Machine read = *JsonTool::DeserializeObject<Machine>(text);
  EXPECT_EQ(read.main, read.spare);
  EXPECT_EQ(JsonTool::SerializeObject(read), text);
}

TEST(JsonToolTest, ALoopOfReferencesSurvivesBothWays) {
  const auto tree = std::make_shared<Tree>();
  tree->top = tree;
  const auto read = *JsonTool::DeserializeObject<std::shared_ptr<Tree>>(JsonTool::SerializeObject(tree));
  EXPECT_EQ(read->top.lock(), read);
}

TEST(JsonToolTest, ReadingForgivesWhatAPeerMayFairlySend) {
  // The name matches in spite of its capital, numbers and strings convert into each other, a null
  // list is accepted and the unknown `new` is passed over.
  const Machine read =
      *JsonTool::DeserializeObject<Machine>(R"({"Name":7,"weight":"2.5","parts":null,"main":{"id":"3"},"new":[]})");
  EXPECT_EQ(read.name, "7");
  EXPECT_EQ(read.weight, 2.5f);
  EXPECT_EQ(read.main->id, 3);
  EXPECT_FALSE(JsonTool::DeserializeObject<Machine>(""));
  EXPECT_FALSE(JsonTool::DeserializeObject<Machine>("null"));
}

TEST(JsonToolTest, WhatDoesNotFitIsAnErrorThatSaysWhere) {
  // 3000000000 is above the int limit of 2,147,483,647, and 100,000 open brackets must end in an
  // error and not exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name":)", "not JSON"},
      {"[]", "[] is not an object"},
      {R"({"parts":[{"id":3000000000}]})", "parts: 0: id: 3000000000 is not a whole number in range"},
      {R"({"weight":1e300})", "weight: "},
      {R"({"rank":null})", "rank: null is not"},
      {R"({"stock":{"gold":1}})", "stock: 'gold' is not"},
      {R"({"main":{"$ref":"8"}})", "main: \"8\" is not a known"},
      {std::string(100'000, '['), "nested"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(ErrorOf([&json = text] { JsonTool::DeserializeObject<Machine>(json); }), HasSubstr(message));
  }
  // `children` holds trees by value, so an entry cannot be the same object as the one the
  // reference names.
  EXPECT_THROW(JsonTool::DeserializeObject<Tree>(R"({"$id":"1","children":[{"$ref":"1"}]})"), Error);
}

}  // namespace
}  // namespace velmarsk
