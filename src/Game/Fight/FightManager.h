#pragma once

#include <vector>

#include "Engine/Base/Registry.h"

namespace velmarsk {

/// What the next battle is, or the current one. Whoever starts a battle fills it in before changing the scene.
struct FightParam {
  // The difficulties of a chapter. A daily challenge counts its own from 1.
  static constexpr int kNormal = 1;
  static constexpr int kHard = 2;

  /// A row of TbBattleLevelMain.
  int FightLevelID = 0;
  std::vector<int> BuffList;
  int Diff = 0;
  /// The chapter.
  int TableId = 0;
};

/// Owns the battle.
class FightManager : public Singleton<FightManager> {
 public:
  velmarsk::FightParam FightParam;
};

}  // namespace velmarsk
