#pragma once

#include "Engine/Storage/Preferences.h"
#include "Game/User/UserManager.h"
#include "Support/GameTest.h"

namespace velmarsk {

/// A GameTest with a player, on small tables of its own:
/// energy 20 at a point a minute; levels 1 to 6 that need 60, 80, 100, 120, 140 and 160; three main talents and two
/// extra ones; items 1040001 (type 104) and 1070001 and 1070002 (type 107).
class PlayerTest : public GameTest {
 protected:
  PlayerTest();

  /// Starts the framework and loads the player.
  static void Start();
  /// Quits, stays away for `seconds`, and starts again.
  void ComeBackAfter(int64_t seconds);

  static UserManager& User() { return UserManager::Instance(); }

  // A per-user preference exactly as it is stored.
  static void Seed(std::string_view key, Preferences::Value value, std::string_view uid = "881909813");
  static std::optional<Preferences::Value> Stored(std::string_view key, std::string_view uid = "881909813");
};

template <class T>
auto Holds(const T& value) {
  return ::testing::Optional(Preferences::Value(value));
}

}  // namespace velmarsk
