/*
 * Reads and edits the equipment in an account's JSON state, and tells which equipment a reward id
 * means. Pieces, lineup and counter sit in one object that the first call makes, and the functions
 * hand out references into it, so callers change the state in place. Nothing here writes the
 * accounts out.
 */
#include "devserver/Equipment.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/Tables.h"
#include "Engine/Base/Parse.h"

namespace velmarsk::devserver::Equipment {
namespace {

constexpr int kEquipmentItemType = 106;

/// Everything under one member of the state, made at the login, so that adding a piece never moves the other members
/// that a rule may hold.
Json& Armoury(Account& account) {
  Json& armoury = account.state["equipment"];
  if (!armoury.is_object()) {
    armoury = {{"pieces", Json::array()}, {"lineup", std::vector<std::string>(kParts)}, {"made", 0}};
  }
  return armoury;
}

}  // namespace

Json& Pieces(Account& account) {
  return Armoury(account)["pieces"];
}

Json* Find(Account& account, std::string_view uuid) {
  Json& pieces = Pieces(account);
  const auto found = std::ranges::find_if(pieces, [&](const Json& piece) { return piece["equipUUID"] == uuid; });
  return found == pieces.end() ? nullptr : &*found;
}

Json& Lineup(Account& account) {
  return Armoury(account)["lineup"];
}

const Json& Add(Account& account, int equipId, int level) {
  Json& armoury = Armoury(account);
  // The count only grows, even when pieces are removed, so no UUID comes twice: the third piece of
  // account "77" is "77-e3".
  armoury["made"] = armoury["made"].get<int64_t>() + 1;
  const std::string uuid = fmt::format("{}-e{}", account.gameUid, armoury["made"].get<int64_t>());
  return armoury["pieces"].emplace_back(Json{{"equipUUID", uuid}, {"equipId", equipId}, {"lv", level}});
}

void Remove(Account& account, std::string_view uuid) {
  for (Json& worn : Lineup(account)) {
    if (worn == uuid) {
      // An emptied part keeps its place, so the lineup stays as long as it was.
      worn = "";
    }
  }
  Json& pieces = Pieces(account);
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    if ((*piece)["equipUUID"] == uuid) {
      pieces.erase(piece);
      return;
    }
  }
}

std::optional<int> EquipmentOf(const cfg::Tables& tables, int id) {
  if (tables.TBEquipMain.GetOrDefault(id)) {
    return id;
  }
  const cfg::Item* item = tables.TbItem.GetOrDefault(id);
  // The parse runs only for an equipment item with a parameter; a number without a row in the
  // equipment table gives none.
  if (item && item->Type == kEquipmentItemType && !item->Para1.empty() &&
      tables.TBEquipMain.GetOrDefault(Parse<int>(item->Para1))) {
    return Parse<int>(item->Para1);
  }
  return std::nullopt;
}

}  // namespace velmarsk::devserver::Equipment
