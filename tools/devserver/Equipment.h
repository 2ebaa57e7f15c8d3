#pragma once

#include <optional>
#include <string_view>

#include "Core/Json/Json.h"
#include "devserver/Accounts.h"

namespace cfg {
class Tables;
}

namespace velmarsk::devserver {

/// The pieces of equipment that an account owns and wears, kept in its state's "equipment": "pieces" lists them as the
/// game reads them, {"equipUUID", "equipId", "lv"}, in the order they were got; "lineup" holds the UUID worn in each of
/// the six parts, "" for an empty one. Adding a piece moves the others: hold none across it.
namespace Equipment {

constexpr int kParts = 6;

Json& Pieces(Account& account);
/// None when the account owns no piece of that UUID.
Json* Find(Account& account, std::string_view uuid);
Json& Lineup(Account& account);
/// A new piece with a UUID of its own, owned from now on.
const Json& Add(Account& account, int equipId, int level);
/// Gives the piece up, and takes it off when it is worn.
void Remove(Account& account, std::string_view uuid);

/// The equipment that a reward's id stands for: an equipment id itself, or an equipment item that names one.
std::optional<int> EquipmentOf(const cfg::Tables& tables, int id);

}  // namespace Equipment
}  // namespace velmarsk::devserver
