#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The leaderboards (1706), the rank tasks that some player has reached (1707) and their rewards (1708), with the
/// rank tasks claimed in the login. Board 1 ranks the chapters cleared, board 2 the player's level; the other players
/// on them are the server's own.
void AddRankRules(GameRules& rules);

}  // namespace velmarsk::devserver
