/*
 * Checks which objects hear that a trigger was entered or left, how often and in what order. A
 * test changes the scene, lets a step run and compares the text each object recorded, where "+"
 * marks an entry and "-" an exit, followed by the other object's name. Reading the record empties
 * it, so an object that is not asked collects its events over several steps. Larger scenes compare
 * the events with neighbours or distances worked out by the test itself.
 */
#include <algorithm>
#include <iterator>
#include <sstream>

#include "Engine/Base/Random.h"
#include "Engine/Physics/PhysicsTest.h"

namespace velmarsk {
namespace {

using TriggerTest = PhysicsTest;

constexpr std::string_view kZone = R"(<BoxCollider dimensions="4" trigger="true"/>)";
constexpr std::string_view kBall = R"(<CircleCollider radius="1"/>)";

/// The events that one object heard, in order of their text, as a step tells them in no order that matters here.
std::vector<std::string> SortedEvents(const std::string& heard) {
  std::istringstream words(heard);
  std::vector<std::string> events{std::istream_iterator<std::string>(words), {}};
  std::ranges::sort(events);
  return events;
}

// The zone reaches from -2 to 2 on both axes, so a mover starts outside at 9, is inside at 1 and
// -1, and is outside again at (0, 9). Moving about within the zone must not be told.
TEST_F(TriggerTest, WhateverIsMovedByItsTransformEntersAndExits) {
  const auto zone = Put("Zone", {0, 0}, kZone);
  for (const std::string_view inside : {
           R"(<CircleCollider/>)",
           R"(<CircleCollider trigger="true"/>)",
           R"(<RigidBody kind="kinematic"/><BoxCollider/>)",
           R"(<RigidBody kind="static"/><ChainCollider points="-1 0, 0 0, 1 1"/>)",
           R"(<RigidBody gravityScale="0"/><PolygonCollider points="-1 -1, 0 0, 1 -1, 0 1"/>)",
           R"(<RigidBody kind="kinematic"/><CircleCollider name="Mover" trigger="true"/>)",
       }) {
    SCOPED_TRACE(inside);
    const auto mover = Put("Mover", {9, 0}, inside);
    EXPECT_EQ(HeardAfterStep(zone), "");
    mover->SetPosition(Vec2(1, 0));
    EXPECT_EQ(HeardAfterStep(zone), "+Mover");
    mover->SetPosition(Vec2(-1, 0));
    EXPECT_EQ(HeardAfterStep(zone), "");
    mover->SetPosition(Vec2(0, 9));
    EXPECT_EQ(HeardAfterStep(zone), "-Mover");
    // The mover was not asked before, so both of its events are still there. In the last template
    // the collider is on a child, and its parent hears them all the same.
    EXPECT_EQ(Heard(mover), "+Zone -Zone");
    mover->Destroy();
  }
}

TEST_F(TriggerTest, FollowsLayerScaleRadiusAndParentButIgnoresAFlip) {
  const auto bullet = Put("Bullet", {0, 0}, kZone, "Bullet");
  const auto enemy = Put("Enemy", {2.5f, 0}, kBall);
  const auto holder = Put("Holder", {50, 0}, R"(<RigidBody kind="kinematic"/>)");
  // The changes build on each other, so their order matters. The ball at 2.5 reaches in to 1.5,
  // past the zone's side at 2, and at first only the layer keeps the two apart. Scaled to nothing
  // it is a point at 2.5, outside. With radius 0.4 it stops at 2.1, and since it is mirrored by
  // then, the offset of 1 moves it towards the zone, to 1.5.
  const std::pair<std::function<void()>, std::string_view> changes[] = {
      {[] {}, ""},
      {[&] { enemy->SetLayer(Layer::Named("Enemy")); }, "+Enemy"},
      {[&] { enemy->SetLocalScale(Vec3(-1, 1, 1)); }, ""},
      {[&] { bullet->SetLocalScale(Vec3(-1, 1, 1)); }, ""},
      {[&] { enemy->SetLocalScale(0); }, "-Enemy"},
      {[&] { enemy->SetLocalScale(-1); }, "+Enemy"},
      {[&] { enemy->GetComponent<CircleCollider>()->SetRadius(0.4f); }, "-Enemy"},
      {[&] {
         enemy->GetComponent<CircleCollider>()->SetOffset({1, 0});
       },
       "+Enemy"},
      {[&] { enemy->SetParent(holder, Keep::World); }, ""},
      {[&] { holder->GetComponent<RigidBody>()->SetSimulated(false); }, "-Enemy"},
      {[&] { holder->GetComponent<RigidBody>()->SetSimulated(true); }, "+Enemy"},
      {[&] { holder->SetPosition(Vec2(kNaN, 0)); }, "-Enemy"},
      {[&] { holder->SetPosition(Vec2(50, 0)); }, "+Enemy"},
      {[&] { bullet->SetParent(holder, Keep::World); }, "-Enemy"},
  };
  for (const auto& change : changes) {
    change.first();
    EXPECT_EQ(HeardAfterStep(bullet), change.second) << "change " << &change - changes;
  }
}

TEST_F(TriggerTest, LeavingTheSceneExitsAtOnceAndReuseEntersAgain) {
  const auto zone = Put("Zone", {0, 0}, kZone);
  const auto ball = Put("Ball", {0, 0}, kBall);
  EXPECT_EQ(HeardAfterStep(zone), "+Ball");

  ball->SetActive(false);
  // No step runs here: deactivating an object tells the exit at once.
  EXPECT_EQ(Heard(zone), "-Ball");
  ball->SetActive(true);
  EXPECT_EQ(HeardAfterStep(zone), "+Ball");

  ball->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(HeardAfterStep(zone), "-Ball");
  ball->GetComponent<Collider>()->SetEnabled(true);
  // The ball is asked for the first time, so this is its whole history: three entries and the two
  // exits between them.
  EXPECT_EQ(HeardAfterStep(ball), "+Zone -Zone +Zone -Zone +Zone");

  ball->Destroy();
  // The zone was not asked after the last entry, so that event comes before the exit.
  EXPECT_EQ(HeardAfterStep(zone), "+Ball -Ball");
}

TEST_F(TriggerTest, InOneStepAllThatEndedAreToldBeforeAllThatBeganEachInTheOrderOfEnabling) {
  // The zone comes first, then in the middle, so that it is on either side of the pairs that the book keeps.
  for (const int zoneAt : {0, 2}) {
    SCOPED_TRACE(zoneAt);
    std::vector<Ref<GameObject>> balls;
    Ref<GameObject> zone;
    for (const std::string_view name : {"A", "B", "C", "D"}) {
      // With 0 the zone is enabled before A, with 2 between B and C.
      if (static_cast<int>(balls.size()) == zoneAt) {
        zone = Put("Zone", {0, 0}, kZone);
      }
      balls.push_back(Put(std::string(name), {9, 0}, kBall));
    }
    balls[0]->SetPosition(Vec2(0, 1));
    balls[2]->SetPosition(Vec2(0, -1));
    EXPECT_EQ(HeardAfterStep(zone), "+A +C");
    // In one step A and C leave while B and D enter, so both rules of order show in a single
    // string.
    balls[0]->SetPosition(Vec2(9, 0));
    balls[1]->SetPosition(Vec2(1, 0));
    balls[2]->SetPosition(Vec2(-9, 0));
    balls[3]->SetPosition(Vec2(-1, 0));
    EXPECT_EQ(HeardAfterStep(zone), "-A -C +B +D");
    EXPECT_EQ(HeardAfterStep(zone), "");
    zone->Destroy();
    std::ranges::for_each(balls, [](const Ref<GameObject>& ball) { ball->Destroy(); });
  }
}

TEST_F(TriggerTest, AColliderThatGoesEndsItsContactsInTheOrderOfEnablingThoughAListenerEndsSomeOfThemMeanwhile) {
  // The zone is enabled in the middle, so that it has contacts on either side; on its first exit the listener takes B
  // and D away, which must end those at once and leave C for the zone to end afterwards.
  for (const bool meddles : {false, true}) {
    SCOPED_TRACE(meddles);
    std::vector<Ref<GameObject>> balls;
    Ref<GameObject> zone;
    for (const std::string_view name : {"A", "B", "C", "D"}) {
      if (balls.size() == 2) {
        zone = Put("Zone", {0, 0}, kZone);
      }
      balls.push_back(Put(std::string(name), {0, 0}, kBall));
    }
    EXPECT_EQ(HeardAfterStep(zone), "+A +B +C +D");
    if (meddles) {
      // This runs on each exit, those it causes itself included. After the first time B and D are
      // already off, and disabling them again changes nothing.
      zone->GetComponent<Ear>()->onExit += {this, [&] {
                                              for (const size_t taken : {1, 3}) {
                                                balls[taken]->GetComponent<Collider>()->SetEnabled(false);
                                              }
                                            }};
    }
    zone->GetComponent<Collider>()->SetEnabled(false);
    // The zone had begun with A when B and D went, so only C is left for it to end, after D
    // although it was enabled before it.
    EXPECT_EQ(Heard(zone), meddles ? "-A -B -D -C" : "-A -B -C -D");
    EXPECT_EQ(HeardAfterStep(zone), "");
    zone->Destroy();
    std::ranges::for_each(balls, [](const Ref<GameObject>& ball) { ball->Destroy(); });
  }
}

// The bullet overlaps both victims, and its listener ends it while the step is still telling
// events. First must hear a full pair of entry and exit, and Second nothing at all, even if the
// bullet is active again elsewhere by then.
TEST_F(TriggerTest, ABulletThatEndsOnItsFirstHitStillReachesThatVictimAndNoOther) {
  const std::pair<std::function<void(GameObject&)>, std::string_view> endings[] = {
      {[](GameObject& bullet) { bullet.SetActive(false); }, "+Bullet -Bullet"},
      {[](GameObject& bullet) { bullet.Destroy(); }, "+Bullet(dead) -Bullet(dead)"},
      {[](GameObject& bullet) {
         bullet.SetActive(false);
         bullet.SetPosition(Vec2(99, 0));
         bullet.SetActive(true);
       },
       "+Bullet -Bullet"},
  };
  for (const auto& ending : endings) {
    const auto bullet = Put("Bullet", {0, 0}, kZone, "Bullet");
    const auto first = Put("First", {1, 0}, kBall, "Enemy");
    const auto second = Put("Second", {-1, 0}, kBall, "Enemy");
    bullet->GetComponent<Ear>()->onEnter += {this, [&] { ending.first(*bullet); }};
    // The second frame would bring out an entry that was only put off.
    RunFrames(2);
    EXPECT_EQ(Heard(first), ending.second);
    EXPECT_EQ(Heard(second), "");
    first->Destroy();
    second->Destroy();
  }
}

TEST_F(TriggerTest, AThrowingListenerIsNamedAndTheOthersStillHear) {
  const auto zone = Put("Zone", {0, 0}, kZone);
  const auto ball = Put("Ball", {0, 0}, kBall);
  zone->GetComponent<Ear>()->onEnter += {this, [] { throw Error("ouch"); }};
  EXPECT_EQ(HeardAfterStep(ball), "+Zone");
  // Exactly one error is recorded, and it carries the name of the object whose listener threw.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Zone"), HasSubstr("ouch"))));
}

TEST_F(TriggerTest, ARowAcrossTheOriginHearsExactlyItsNeighboursWhereverItStands) {
  // Every other one is a trigger, so that each two neighbours touch; they are made out of order, so that the sweep has
  // to sort them, on both sides of zero.
  constexpr int kCount = 12;
  // Neighbours are one unit apart and two radii make 1.2, so each touches the next but not the one
  // after it, two units away. The small slant keeps the row from lying exactly on an axis.
  for (const Vec2& along : {Vec2(1, 0.01f), Vec2(-0.01f, 1)}) {
    SCOPED_TRACE(fmt::format("along {} {}", along.x, along.y));
    std::vector<Ref<GameObject>> row(kCount);
    for (const int i : {7, 2, 11, 0, 5, 9, 3, 10, 1, 6, 8, 4}) {
      const std::string_view circle =
          i % 2 == 0 ? R"(<CircleCollider radius="0.6"/>)" : R"(<CircleCollider radius="0.6" trigger="true"/>)";
      row[i] = Put(fmt::format("N{}", i), along * (static_cast<float>(i) - 5.5f), circle);
    }
    RunFrames();
    for (int i = 0; i < kCount; ++i) {
      std::vector<std::string> neighbours;
      for (const int j : {i - 1, i + 1}) {
        if (j >= 0 && j < kCount) {
          neighbours.push_back(fmt::format("+N{}", j));
        }
      }
      // Sorted as text N10 comes before N8, so both sides are sorted the same way.
      std::ranges::sort(neighbours);
      EXPECT_EQ(SortedEvents(Heard(row[i])), neighbours) << "N" << i;
    }
    // The shifts add up and take the row across the origin. The objects are moved one after
    // another, but a step sees only where they ended, so all contacts last and nothing is told.
    for (const Vec2& shift : {Vec2(-30, 0), Vec2(0, -30), Vec2(60, 60)}) {
      for (const Ref<GameObject>& object : row) {
        object->SetPosition(Vec2(object->Position()) + shift);
      }
      RunFrames();
      for (const Ref<GameObject>& object : row) {
        EXPECT_EQ(Heard(object), "") << object->Name();
      }
    }
    for (const Ref<GameObject>& object : row) {
      object->Destroy();
    }
    RunFrames();
  }
}

TEST_F(TriggerTest, ALongRowHearsEachChangeOnceWhileMostOfItsContactsLast) {
  // Hundreds of contacts that last from step to step, of which some end and begin again.
  constexpr int kCount = 300;
  std::vector<Ref<GameObject>> row;
  for (int i = 0; i < kCount; ++i) {
    row.push_back(
        Put(fmt::format("N{}", i), Vec2(static_cast<float>(i), 0),
            i % 2 == 0 ? R"(<CircleCollider radius="0.6"/>)" : R"(<CircleCollider radius="0.6" trigger="true"/>)"));
  }
  // Runs one frame and expects each object to hear the given event for just those neighbours whose
  // pair, lower index first, the predicate accepts. Passing none therefore demands silence from
  // the whole row.
  const auto expectHeard = [&](char event, auto isChanged) {
    RunFrames();
    for (int i = 0; i < kCount; ++i) {
      std::vector<std::string> expected;
      for (const int j : {i - 1, i + 1}) {
        if (j >= 0 && j < kCount && isChanged(std::min(i, j), std::max(i, j))) {
          expected.push_back(fmt::format("{}N{}", event, j));
        }
      }
      std::ranges::sort(expected);
      EXPECT_EQ(SortedEvents(Heard(row[i])), expected) << "N" << i;
    }
  };
  const auto all = [](int, int) { return true; };
  const auto none = [](int, int) { return false; };
  // Of the pairs (0, 1), (1, 2) and (2, 3), the first and last contain a multiple of three and
  // change, while the middle one lasts.
  const auto touchingAThird = [](int low, int high) { return low % 3 == 0 || high % 3 == 0; };
  const auto moveTheThirds = [&](Vec2 shift) {
    for (int i = 0; i < kCount; i += 3) {
      row[i]->SetPosition(Vec2(row[i]->Position()) + shift);
    }
  };

  expectHeard('+', all);
  expectHeard('+', none);
  // Moved by 50, the thirds are clear of the row, and at three units apart they do not touch each
  // other.
  moveTheThirds(Vec2(0, 50));
  expectHeard('-', touchingAThird);
  expectHeard('-', none);
  moveTheThirds(Vec2(0, -50));
  expectHeard('+', touchingAThird);
  expectHeard('+', none);
}

TEST_F(TriggerTest, ACrowdOfSmallShapesHearsExactlyThoseItOverlaps) {
  // Packed so tightly that many start within a hair of each other, and laid along either axis across zero.
  constexpr int kCount = 400;
  // The fixed seed gives the same crowd on each run, so a failure can be repeated.
  Random random(3);
  for (const Vec2& along : {Vec2(1, 0), Vec2(0, 1)}) {
    SCOPED_TRACE(fmt::format("along {} {}", along.x, along.y));
    const Vec2 across(along.y, along.x);
    std::vector<Ref<GameObject>> crowd;
    std::vector<Vec2> centres;
    std::vector<float> radii;
    for (int i = 0; i < kCount; ++i) {
      centres.push_back(along * random.Range(-3.0f, 3.0f) + across * random.Range(-0.05f, 0.05f));
      radii.push_back(random.Range(0.001f, 0.03f));
      // The radius is written with as many digits as it takes to read back the same float, so the
      // collider and the comparison below use the same value.
      crowd.push_back(Put(fmt::format("N{}", i), centres.back(),
                          fmt::format(R"(<CircleCollider radius="{}" trigger="true"/>)", radii.back())));
    }
    RunFrames();
    for (int i = 0; i < kCount; ++i) {
      std::vector<std::string> expected;
      for (int j = 0; j < kCount; ++j) {
        // All circles here are triggers, so each overlapping pair counts. Comparing every pair
        // directly gives an answer that owes nothing to sorting, and the equals sign is there
        // because touching counts as overlap.
        if (j != i && glm::distance(centres[i], centres[j]) <= radii[i] + radii[j]) {
          expected.push_back(fmt::format("+N{}", j));
        }
      }
      std::ranges::sort(expected);
      EXPECT_EQ(SortedEvents(Heard(crowd[i])), expected) << "N" << i;
    }
    for (const Ref<GameObject>& object : crowd) {
      object->Destroy();
    }
    RunFrames();
  }
}

}  // namespace
}  // namespace velmarsk
