#pragma once

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the store's chests, and opening them (820).
void AddChestRules(GameRules& rules);

}  // namespace velmarsk::devserver
