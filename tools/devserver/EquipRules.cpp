/*
 * Lets an account wear, take off, upgrade, merge, reset and lower its pieces of equipment. Apart
 * from taking off, which goes by part, a handler finds the piece by its uuid, reads its row by
 * equipId, checks the request and only then changes the account. Equipment gives access to the
 * pieces and the lineup, while Goods takes and adds items and settles into answer.before. Pointers
 * to pieces point into the account's state, so a piece has to be found again or copied once others
 * are added or removed.
 */
#include "devserver/EquipRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "Data/Tables.h"
#include "Game/Tools/GameToolCells.h"
#include "devserver/Equipment.h"
#include "devserver/GameRules.h"
#include "devserver/Goods.h"

namespace velmarsk::devserver {
namespace {

constexpr int kWear = 1801;
constexpr int kRemove = 1802;
constexpr int kUpgrade = 1803;
constexpr int kMerge = 1804;
constexpr int kResetLevel = 1805;
constexpr int kLowerQuality = 1806;
constexpr int kRefused = GameRules::kRefused;
/// A new account gets a weapon and an armour.

Json LineupRecord(Account& account) {
  // Callers put this under a member of the same name, so the game gets {"equipLineup":
  // {"equipLineup": [...]}}, at login as well as in answers.
  return {{"equipLineup", Equipment::Lineup(account)}};
}

/// The piece that the body names by "equipUUID", with its row; none when the account owns no such piece.
std::pair<Json*, const cfg::EquipMain*> AskedPiece(Call& call) {
  // Either both results are set or both are null, so callers test piece alone; a piece whose
  // equipId has no row counts as not found.
  Json* piece = Equipment::Find(call.account, call.body.at("equipUUID").get<std::string>());
  const cfg::EquipMain* row = piece ? call.tables.TBEquipMain.GetOrDefault((*piece)["equipId"].get<int>()) : nullptr;
  return {row ? piece : nullptr, row};
}

Answer Wear(Call& call) {
  const auto [piece, row] = AskedPiece(call);
  if (!piece || row->Part < 1 || row->Part > Equipment::kParts) {
    return {.status = kRefused};
  }
  // Parts count from 1 and the lineup from 0, so part 1 is at index 0. The uuid is stored, not the
  // piece, so a worn piece stays worn when its level changes, and whatever the part held before is
  // replaced.
  Equipment::Lineup(call.account)[row->Part - 1] = (*piece)["equipUUID"];
  return {.data = {{"equipLineup", LineupRecord(call.account)}}};
}

/// A part with nothing on holds an empty text in the lineup.
bool IsBare(const Json& worn) {
  return worn.is_string() && worn.get_ref<const std::string&>().empty();
}

Answer Remove(Call& call) {
  const int part = call.body.at("part").get<int>();
  // The range is tested first because part - 1 is then used as an index.
  if (part < 1 || part > Equipment::kParts || IsBare(Equipment::Lineup(call.account)[part - 1])) {
    return {.status = kRefused};
  }
  Equipment::Lineup(call.account)[part - 1] = "";
  return {.data = {{"equipLineup", LineupRecord(call.account)}}};
}

/// What levels `from` to `to` cost in the part's material and in gold: the difference of the totals since level 1.
struct LevelCost {
  int materialId = 0;
  int64_t material = 0;
  int64_t gold = 0;
};

// None when either level or the part has no row, as for a target past the end of the upgrade
// table.
std::optional<LevelCost> CostOfLevels(const cfg::Tables& tables, const cfg::EquipMain& row, int from, int to) {
  const cfg::EquipUpgrade* start = tables.TBEquipUpgrade.GetOrDefault(from);
  const cfg::EquipUpgrade* end = tables.TBEquipUpgrade.GetOrDefault(to);
  const cfg::EquipPart* part = tables.TBEquipPart.GetOrDefault(row.Part);
  if (!start || !end || !part) {
    return std::nullopt;
  }
  // GetItem and GetGold are running totals, so with 30 at the start level and 75 at the end level
  // the step costs 45. The material's item id is read from the part's Maxqual.
  return LevelCost{.materialId = part->Maxqual,
                   .material = int64_t{end->GetItem} - start->GetItem,
                   .gold = int64_t{end->GetGold} - start->GetGold};
}

Answer Upgrade(Call& call) {
  const auto [piece, row] = AskedPiece(call);
  const int levels = call.body.at("addLv").get<int>();
  if (!piece || levels < 1) {
    return {.status = kRefused};
  }
  const int level = (*piece)["lv"].get<int>();
  const int target = level + levels;
  const std::optional<LevelCost> cost = CostOfLevels(call.tables, *row, level, target);
  Goods goods(call);
  // Material and gold are both checked before either is taken, so a refusal leaves the bag as it
  // was.
  if (target > row->Maxlevel || !cost || goods.Held(cost->materialId) < cost->material ||
      goods.Held(Goods::kGold) < cost->gold) {
    return {.status = kRefused};
  }
  goods.Take(cost->materialId, static_cast<int>(cost->material));
  goods.Spend(Goods::kGold, cost->gold);
  (*piece)["lv"] = target;
  Answer answer{.data = {{"userEquip", *piece}}};
  goods.Settle(answer.before);
  return answer;
}

/// The pieces that a merge consumes, besides the main one, and the units of an item that stand in for the rest.
struct Materials {
  std::vector<std::string> pieces;
  int itemId = 0;
  int items = 0;
};

/// None when the named pieces and the bag do not make the main piece's merge cost.
std::optional<Materials> MergeMaterials(Call& call, const std::string& mainUuid, const cfg::EquipMain& main) {
  Materials materials;
  std::set<std::string> named;
  for (const Json& uuid : call.body.at("costEquipArray")) {
    materials.pieces.push_back(uuid.get<std::string>());
    // Refuses the main piece as its own material, a uuid named twice and a piece that is not
    // owned. Without the set, one piece named twice would count as two.
    if (materials.pieces.back() == mainUuid || !named.insert(materials.pieces.back()).second ||
        !Equipment::Find(call.account, materials.pieces.back())) {
      return std::nullopt;
    }
  }
  // Find's result is dereferenced without a test, which holds only because the loop above has
  // turned away uuids that are not owned.
  const auto rowOf = [&](const std::string& uuid) {
    return call.tables.TBEquipMain.GetOrDefault((*Equipment::Find(call.account, uuid))["equipId"].get<int>());
  };
  const auto count = static_cast<int>(materials.pieces.size());
  if (!main.CostOwn.empty()) {
    // Copies of one equipment.
    const std::vector<int> cost = GameTool::ConvertStringTo1DArray1(main.CostOwn);
    // A CostOwn of "2|1001" asks for exactly two pieces with row id 1001; no item can stand in for
    // them, and CostItem is not looked at.
    const bool isCopies = std::ranges::all_of(materials.pieces, [&](const std::string& uuid) {
      const cfg::EquipMain* row = rowOf(uuid);
      return row && cost.size() >= 2 && row->Id == cost[1];
    });
    return isCopies && count == cost.front() ? std::optional(materials) : std::nullopt;
  }
  // Pieces of one quality and part, and an item that stands in for any of them.
  const GameTool::IntRows cost = GameTool::ConvertStringTo2DArray1(main.CostItem);
  if (cost.empty() || cost[0].size() < 3) {
    return std::nullopt;
  }
  const bool isAlike = std::ranges::all_of(materials.pieces, [&](const std::string& uuid) {
    const cfg::EquipMain* row = rowOf(uuid);
    return row && row->Qual == cost[0][1] && row->Part == cost[0][2];
  });
  // A CostItem of "3|4|1,1|2001" asks for three pieces of quality 4 and part 1, and item 2001
  // fills the gaps: with two named, 3 - 2 = 1 item is taken. Four named would give -1, which is
  // refused.
  materials.items = cost[0][0] - count;
  materials.itemId = cost.size() >= 2 && cost[1].size() >= 2 ? cost[1][1] : 0;
  if (!isAlike || materials.items < 0 || (materials.items > 0 && materials.itemId == 0) ||
      Goods(call).Held(materials.itemId) < materials.items) {
    return std::nullopt;
  }
  return materials;
}

Answer Merge(Call& call) {
  const std::string mainUuid = call.body.at("mainEquip").get<std::string>();
  Json* main = Equipment::Find(call.account, mainUuid);
  const cfg::EquipMain* row = main ? call.tables.TBEquipMain.GetOrDefault((*main)["equipId"].get<int>()) : nullptr;
  const cfg::EquipMain* next = row ? call.tables.TBEquipMain.GetOrDefault(row->Nextlevel) : nullptr;
  if (!next || (row->CostOwn.empty() && row->CostItem.empty())) {
    return {.status = kRefused};
  }
  // The whole cost is checked here with nothing taken yet, so a refusal costs the player nothing.
  const std::optional<Materials> materials = MergeMaterials(call, mainUuid, *row);
  if (!materials) {
    return {.status = kRefused};
  }
  Goods goods(call);
  if (materials->items > 0) {
    goods.Take(materials->itemId, materials->items);
  }
  for (const std::string& uuid : materials->pieces) {
    Equipment::Remove(call.account, uuid);
  }
  // Removing pieces moved the main one.
  main = Equipment::Find(call.account, mainUuid);
  (*main)["equipId"] = next->Id;
  (*main)["lv"] = std::min((*main)["lv"].get<int>(), next->Maxlevel);
  Answer answer{
      .data = {{"userEquip", *main}, {"costEquips", materials->pieces}, {"equipLineup", LineupRecord(call.account)}}};
  goods.Settle(answer.before);
  return answer;
}

Answer ResetLevel(Call& call) {
  const auto [piece, row] = AskedPiece(call);
  const int level = piece ? (*piece)["lv"].get<int>() : 0;
  // The refund is the whole cost from level 1 to the present one. Without a piece, level is 0 and
  // the test below refuses.
  const std::optional<LevelCost> spent = piece ? CostOfLevels(call.tables, *row, 1, level) : std::nullopt;
  if (level <= 1 || !spent) {
    return {.status = kRefused};
  }
  Goods goods(call);
  goods.Add(spent->materialId, spent->material);
  goods.Add(Goods::kGold, spent->gold);
  (*piece)["lv"] = 1;
  Answer answer{.data = {{"userEquip", *piece}, {"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

Answer LowerQuality(Call& call) {
  const auto [piece, row] = AskedPiece(call);
  if (!piece || row->GetFallback.empty()) {
    return {.status = kRefused};
  }
  // The quality below is the one whose merge makes this one.
  const cfg::EquipMain* lower = nullptr;
  // Follows Nextlevel backwards by searching the table; when several rows lead to this one, the
  // first in table order wins.
  for (const cfg::EquipMain& candidate : call.tables.TBEquipMain.DataList()) {
    lower = !lower && candidate.Nextlevel == row->Id ? &candidate : lower;
  }
  const int level = (*piece)["lv"].get<int>();
  const int cap = lower ? std::min(level, lower->Maxlevel) : 0;
  // At level 30 with a lower Maxlevel of 20, cap is 20 and the cost of going from 20 to 30 comes
  // back; at level 15, cap is 15 and the difference is 0.
  const std::optional<LevelCost> above = CostOfLevels(call.tables, *row, cap, level);
  const GameTool::IntRows refund = GameTool::ConvertStringTo2DArray1(row->GetFallback);
  if (!lower || !above) {
    return {.status = kRefused};
  }
  (*piece)["equipId"] = lower->Id;
  (*piece)["lv"] = cap;
  // The refund may hold pieces, whose coming moves this one.
  const Json lowered = *piece;
  Goods goods(call);
  for (const std::vector<int>& entry : refund) {
    if (entry.size() >= 2) {
      goods.Add(entry[0], entry[1]);
    }
  }
  // Levels above what the lower quality allows are given back too.
  goods.Add(above->materialId, above->material);
  goods.Add(Goods::kGold, above->gold);
  Answer answer{.data = {{"userEquip", lowered}, {"reward", goods.Reward()}}};
  goods.Settle(answer.before);
  return answer;
}

}  // namespace

void AddEquipRules(GameRules& rules) {
  rules.AddLoginPart([](Call& call, Json& data) {
    data["userEquips"] = Equipment::Pieces(call.account);
    data["equipLineup"] = LineupRecord(call.account);
  });
  rules.Handle(kWear, Wear);
  rules.Handle(kRemove, Remove);
  rules.Handle(kUpgrade, Upgrade);
  rules.Handle(kMerge, Merge);
  rules.Handle(kResetLevel, ResetLevel);
  rules.Handle(kLowerQuality, LowerQuality);
}

}  // namespace velmarsk::devserver
