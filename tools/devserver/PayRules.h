#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The packs bought with real money that the server settles: the exchange lists (700), a pre-order (719), the store's
/// receipt (716) with its verdict, and the first-purchase gift's days (752); with what the login brings of them.
void AddPayRules(GameRules& rules);

}  // namespace velmarsk::devserver
