#pragma once

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the store, and the exchange lists (700).
void AddStoreRules(GameRules& rules);

}  // namespace velmarsk::devserver
