/*
 * Drives a TimerTable by hand and checks the order in which timers fire when their actions alter
 * the table in the middle of a pass. Each test adds timers with a delay, an action and a fire
 * count (-1 for endless), moves time on with Advance, then looks tags up with Find.
 */
#include "Core/Timer/TimerTable.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

TEST(TimerTableTest, WhatAnActionRemovesStillFiresInThatPassAndWhatItAddsWaits) {
  TimerTable table;
  std::string fired;
  int added = 0;
  const auto first = [&] {
    fired += 'a';
    // Tags count up from 1001, so this is the 'b' timer, which is due in this same pass and still
    // fires, giving "ab".
    table.Remove(1002);
    table.Remove(1003);  // Not due yet: it goes at once.
    added = table.Add(0, {kForever, [&] { fired += 'n'; }}, 1);
  };
  table.Add(0, {kForever, first}, 1);
  table.Add(0, {kForever, [&] { fired += 'b'; }}, 1);
  table.Add(1, {kForever, [&] { fired += 'c'; }}, 1);

  table.Advance(0.5f);
  EXPECT_EQ(fired, "ab");
  EXPECT_EQ(table.Find(1001), nullptr);
  EXPECT_EQ(table.Find(1002), nullptr);
  EXPECT_EQ(table.Find(1003), nullptr);
  EXPECT_NE(table.Find(added), nullptr);

  table.Advance(0.5f);
  EXPECT_EQ(fired, "abn");
  EXPECT_TRUE(table.Empty());
}

TEST(TimerTableTest, TagsAreFoundThroughRemovalsAndTheSweepsThatFollow) {
  TimerTable table;
  int fires = 0;
  std::vector<int> tags;
  for (int i = 0; i < 40; ++i) {
    tags.push_back(table.Add(1, {kForever, [&] { ++fires; }}, -1));
  }
  for (int round = 0; round < 3; ++round) {
    for (size_t i = round; i < tags.size(); i += 3) {
      table.Remove(tags[i]);
      // Removing a tag a second time must do no harm.
      table.Remove(tags[i]);
    }
    EXPECT_EQ(table.Empty(), round == 2);
    table.Advance(1);
    for (size_t i = 0; i < tags.size(); ++i) {
      EXPECT_EQ(table.Find(tags[i]) != nullptr, static_cast<int>(i % 3) > round)
          << "round " << round << ", timer " << i;
    }
  }
  // Remainder 0 covers 14 of the 40 timers and the others 13 each, so 26 fire after the first
  // removals, 13 after the second and none after the third.
  EXPECT_EQ(fires, 26 + 13);
  EXPECT_TRUE(table.Empty());
}

TEST(TimerTableTest, AnActionMayClearTheTableAndStartAgain) {
  TimerTable table;
  std::string fired;
  const auto first = [&] {
    fired += 'a';
    table.Clear();
    table.Add(0, {kForever, [&] { fired += 'n'; }}, 1);
  };
  table.Add(0, {kForever, first}, 1);
  table.Add(0, {kForever, [&] { fired += 'b'; }}, -1);

  table.Advance(1);
  table.Advance(1);

  EXPECT_EQ(fired, "abn");
  EXPECT_TRUE(table.Empty());
}

TEST(TimerTableTest, AnEndlessTimerWhoseOwnerAnActionEndsLeavesInThatPass) {
  TimerTable table;
  auto owner = std::make_unique<Tracked>();
  int ticks = 0;
  table.Add(0, {kForever, [&] { owner.reset(); }}, 1);
  // Not due for five seconds, yet it must go in the pass that ends its owner.
  const int endless = table.Add(5, {owner.get(), [&] { ++ticks; }}, -1);
  const int kept = table.Add(5, {kForever, [&] { ++ticks; }}, -1);

  table.Advance(1);

  EXPECT_EQ(table.Find(endless), nullptr);
  EXPECT_NE(table.Find(kept), nullptr);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace velmarsk
