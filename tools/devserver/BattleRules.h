#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The revives of a lost battle: by a revive coin (403) and after an ad (819 type 5); and opening a pack from the bag
/// (815).
void AddBattleRules(GameRules& rules);

}  // namespace velmarsk::devserver
