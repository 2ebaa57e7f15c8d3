#pragma once

namespace velmarsk::devserver {

class GameRules;

/// The lobby's requests: the chapter state and its reward track (400, 890), the daily challenge's boxes (1809) and the
/// idle patrol with its quick forms (1807, 1808, and 819 type 6).
void AddLobbyRules(GameRules& rules);

}  // namespace velmarsk::devserver
