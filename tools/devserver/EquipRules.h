#pragma once

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the equipment, and wearing, removing, upgrading, merging and reverting pieces (1801 to
/// 1806).
void AddEquipRules(GameRules& rules);

}  // namespace velmarsk::devserver
