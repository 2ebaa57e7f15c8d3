#pragma once

#include "Engine/Base/Ref.h"
#include "Support/GameTest.h"

namespace velmarsk {

class FightManager;
class GameObject;

/// A battle on the shipped content: the framework started, the battle scene entered on a level and its first frames
/// run, so that the arena is laid out and the battle runs. Cover content or tables before EnterBattle.
class BattleFixture : public GameTest {
 protected:
  ~BattleFixture() override;

  /// Starts the framework unless started, then enters the battle scene of that TbBattleLevelMain row.
  void EnterBattle(int levelId = 1);
  /// Starts the framework unless started, for what must be there before the battle, such as the player.
  void StartOnce();
  static FightManager& Fight();
  /// An object at `position` with a circle collider of radius 0.5 on that physics layer.
  Ref<GameObject> SpawnBody(std::string_view layer, Vec2 position);

 private:
  bool _started = false;
};

}  // namespace velmarsk
