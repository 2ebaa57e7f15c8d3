#pragma once

#include <vector>

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

class GameRules;

/// What the login brings of the equipment, and wearing, removing, upgrading, merging and reverting pieces (1801 to
/// 1806).
void AddEquipRules(GameRules& rules);

/// The equipment that a new account starts with: the plainest weapon and armour of the tables, where they have a
/// picture and a name to show.
std::vector<int> StarterPieces(const cfg::Tables& tables);

}  // namespace velmarsk::devserver
