#pragma once

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the store's daily goods and energy, the daily shop (818) and the daily gift, free (819
/// type 1) or for an ad (819 type 2).
void AddStoreRules(GameRules& rules);

}  // namespace velmarsk::devserver
