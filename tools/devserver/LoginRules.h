#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The login (1) and its close (82), with the starter goods of a new account.
void AddLoginRules(GameRules& rules);

/// The login and every feature's rules.
void AddAllRules(GameRules& rules);

}  // namespace velmarsk::devserver
