/*
 * Holds the player's equipment and talks to the server about it. EquipsMap finds a piece by UUID,
 * EquipsList gives the order for display and EquipWearing maps a part to the piece worn there; all
 * three share the same EquipData objects. Init fills them from the login, pieces before line-up.
 * After that the request methods just send, and the reply handlers change the containers through
 * UpdateEquipData, Consume and UpdateWearing, which emit the events that tell the rest of the
 * game.
 */
#include "Game/UI/Equip/EquipController.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Core/Event/EventCenter.h"
#include "Core/Json/JsonTool.h"
#include "Core/Net/NetManager.h"
#include "Engine/Base/Log.h"
#include "Game/Data/ServerDataDefine.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/UI/Item/CommonRewardPopBase.h"
#include "Game/User/UserItemManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

constexpr int kPartMaterialItemType = 107;
constexpr int kOneTouchMaxQuality = 3;
constexpr size_t kOneTouchGroupSize = 3;

/// `key(row, level)` gives a tuple; the smallest comes first.
template <class Key>
const std::vector<EquipPtr>& SortBy(std::vector<EquipPtr>& pieces, Key key) {
  // Reorders the caller's list itself; pieces with equal keys keep their former order.
  std::ranges::stable_sort(pieces, {}, [&](const EquipPtr& piece) { return key(piece->EquipMain(), piece->Level); });
  return pieces;
}

/// A refusal may still carry a body, so both the status and the members count.
bool IsAccepted(const ISocketPack& pack) {
  // A reply without a status counts as accepted.
  return pack.s.value_or(0) == 0;
}

int64_t CountPartMaterial(int itemId) {
  const cfg::Item* item = UserItemManager::GetItemCfg(itemId);
  // An id without a table row, or an item of another type, counts as 0 however many the player
  // holds.
  return item && item->Type == kPartMaterialItemType ? UserItemManager::Instance().GetItemNum(itemId) : 0;
}

}  // namespace

// Emits no events itself, unlike the updates that follow the login.
void EquipController::Init(const std::vector<Json>& userEquips, const Json& equipLineup) {
  EquipsMap.clear();
  EquipsList.clear();
  EquipWearing.clear();
  for (const Json& record : userEquips) {
    // Guarded record by record rather than around the whole loop, to keep a bad record apart from
    // the others.
    Guard("a piece of the login", [&] {
      if (!Add(JsonTool::Read<TUserEquip>(record))) {
        Log::Warning("the login lists a piece twice: {}", JsonTool::ToText(record));
      }
    });
  }
  // Comes after the pieces, because ApplyPart accepts only a UUID that is already in EquipsMap.
  Guard("the line-up of the login", [&] {
    const auto lineup = JsonTool::Read<TEquipLineup>(equipLineup);
    for (int part = 1; part <= kPartCount; ++part) {
      ApplyPart(lineup, part);
    }
  });
}

void EquipController::UpdateEquipData(const TUserEquip& record) {
  if (Add(record)) {
    EventCenter::Instance().Emit(EventId::EQUIP_ADD);
  } else {
    // Changes the shared object in place, so the list and the worn slot see it too; a new object
    // would leave them with the old one.
    EquipsMap.at(record.equipUUID)->Update(record);
  }
}

bool EquipController::Add(const TUserEquip& record) {
  // For a UUID already present, try_emplace keeps the old entry and the new object is dropped, so
  // the first record stands until someone calls Update.
  const auto [entry, isNew] = EquipsMap.try_emplace(record.equipUUID, std::make_shared<EquipData>(record));
  if (isNew) {
    EquipsList.push_back(entry->second);
  }
  return isNew;
}

void EquipController::Consume(const std::string& uuid) {
  for (int part = 1; part <= kPartCount; ++part) {
    if (GetIsWearing(uuid, part)) {
      // Taken off before the event, so a listener asking for the worn piece already gets null,
      // although the piece is still in the list and the map.
      EquipWearing.erase(part);
      EventCenter::Instance().Emit<int>(EventId::EQUIPING_CHANGE, part);
    }
  }
  std::erase_if(EquipsList, [&](const EquipPtr& piece) { return piece->UUID == uuid; });
  EquipsMap.erase(uuid);
}

// Applies and reports at most one changed part per call, the lowest-numbered one.
void EquipController::UpdateWearing(const TEquipLineup& lineup) {
  for (int part = 1; part <= kPartCount; ++part) {
    if (ApplyPart(lineup, part)) {
      EventCenter::Instance().Emit<int>(EventId::EQUIPING_CHANGE, part);
      return;
    }
  }
}

// Returns whether the worn piece changed. A line-up shorter than the part number leaves the part
// alone, as does a UUID that is not owned; an empty UUID takes the piece off. With two entries,
// part 3 keeps what it has.
bool EquipController::ApplyPart(const TEquipLineup& lineup, int part) {
  if (part > std::ssize(lineup.equipLineup)) {
    return false;
  }
  const std::string& uuid = lineup.equipLineup[part - 1];
  if (uuid.empty()) {
    return EquipWearing.erase(part) > 0;
  }
  const auto owned = EquipsMap.find(uuid);
  if (owned == EquipsMap.end()) {
    Log::Warning("the line-up names the piece {}, which is not owned", uuid);
    return false;
  }
  // Comparing pointers is enough, since a piece keeps its object through updates. A bare part
  // starts as null here and so counts as changed.
  return std::exchange(EquipWearing[part], owned->second) != owned->second;
}

EquipPtr EquipController::Worn(int part) const {
  const auto worn = EquipWearing.find(part);
  return worn != EquipWearing.end() ? worn->second : nullptr;
}

bool EquipController::GetIsWearing(const std::string& uuid, int part) const {
  const EquipPtr worn = Worn(part);
  return worn && worn->UUID == uuid;
}

const std::vector<EquipPtr>& EquipController::SortQuality() {
  // Negated members sort downwards: quality 5 gives -5 and comes before quality 4 with -4. Part
  // and Id sort upwards.
  return SortBy(EquipsList, [](auto& row, int64_t level) { return std::tuple(-row.Qual, row.Part, -level, row.Id); });
}

const std::vector<EquipPtr>& EquipController::SortLevel() {
  return SortBy(EquipsList, [](auto& row, int64_t level) { return std::tuple(-level, -row.Qual, row.Part, row.Id); });
}

const std::vector<EquipPtr>& EquipController::SortPart() {
  return SortBy(EquipsList, [](auto& row, int64_t level) { return std::tuple(row.Part, -row.Qual, -level, row.Id); });
}

bool EquipController::IsMaterialEnough(const std::string& uuid) const {
  const auto owned = EquipsMap.find(uuid);
  // The level limit is tested before the upgrade price is looked up.
  if (owned == EquipsMap.end() || owned->second->Level >= owned->second->EquipMain().Maxlevel) {
    return false;
  }
  const cfg::EquipUpgrade& price = owned->second->EquipUpgrade();
  UserManager& user = UserManager::Instance();
  // The part row's Maxqual serves as the id of the item that CostItem is paid in.
  return user.GetItemAmount(owned->second->EquipPart().Maxqual) >= price.CostItem && user.GoldCoins() >= price.CostGold;
}

// Both counts take in the piece itself, which is why they must exceed the cost.
bool EquipController::IsCanMerge(const EquipData& equip) const {
  const auto& table = Tables().TBEquipMain;
  const cfg::EquipMain& row = equip.EquipMain();
  if (!row.CostOwn.empty()) {
    // When CostOwn is filled, it alone decides: a cost of 2 needs three pieces with this Id in the
    // list, and CostItem is not looked at.
    const int copies = GameTool::ConvertStringTo1DArray1(row.CostOwn).front();
    return std::ranges::count(EquipsList, equip.Id, &EquipData::Id) > copies;
  }
  if (row.CostItem.empty()) {
    return false;
  }
  const GameTool::IntRows cost = GameTool::ConvertStringTo2DArray1(row.CostItem);
  // The first row of CostItem gives a count, a quality and a part, in that order; the second row
  // has the substitute item's id as its second entry.
  const std::vector<int> pieces = table.EntryOf(row, cost, 0);
  const int quality = table.EntryOf(row, pieces, 1);
  const int part = table.EntryOf(row, pieces, 2);
  const int materialId = table.EntryOf(row, table.EntryOf(row, cost, 1), 1);
  const auto fits = [&](const EquipPtr& piece) {
    return piece->EquipMain().Part == part && piece->EquipMain().Qual == quality;
  };
  // Material items stand in for pieces one for one. For a count of 2, the piece itself, one other
  // that fits and one material make 3, which is enough.
  return std::ranges::count_if(EquipsList, fits) + CountPartMaterial(materialId) > pieces.front();
}

bool EquipController::IsShowMergeRedPoint() const {
  return std::ranges::any_of(EquipsList, [this](const EquipPtr& piece) { return IsCanMerge(*piece); });
}

OrderedMap<int, std::vector<EquipPtr>> EquipController::GetOneToThreeQualEquip() const {
  OrderedMap<int, std::vector<EquipPtr>> groups;
  for (const EquipPtr& piece : EquipsList) {
    // Only the upper limit is tested. Each group keeps the order of EquipsList, so it follows the
    // latest sort.
    if (piece->EquipMain().Qual <= kOneTouchMaxQuality) {
      groups[piece->Id].push_back(piece);
    }
  }
  return groups;
}

bool EquipController::GetIsCanOneTouchCompound() const {
  // Three pieces with the same Id are needed, and worn ones count as well.
  return std::ranges::any_of(GetOneToThreeQualEquip(),
                             [](const auto& group) { return group.second.size() >= kOneTouchGroupSize; });
}

void EquipController::WearEquip(const std::string& uuid) {
  NetManager::Instance().Send(RequestId::EQUIP_WEAR, {{"equipUUID", uuid}}, {this, &EquipController::OnLineupReply});
}

void EquipController::RemoveEquip(int part) {
  NetManager::Instance().Send(RequestId::EQUIP_REMOVE, {{"part", part}}, {this, &EquipController::OnLineupReply});
}

void EquipController::UpgradeEquip(const std::string& uuid, int levels, Action onAccepted) {
  // One upgrade per piece may be under way; a second call before the reply is dropped and its
  // onAccepted never runs.
  if (!_upgrading.insert(uuid).second) {
    return;
  }
  int64_t gold = 0;
  if (const auto owned = EquipsMap.find(uuid); owned != EquipsMap.end()) {
    // The totals since level 1 make the price of any number of steps.
    const auto& upgrades = Tables().TBEquipUpgrade;
    const int level = owned->second->Level;
    // With totals of 300 at level 3 and 1000 at level 5, two steps from level 3 cost 700. The
    // price is fixed now because it depends on the level before the upgrade. For a piece not owned
    // it stays 0, yet the request is still sent.
    gold = int64_t{upgrades[level + levels].GetGold} - upgrades[level].GetGold;
  }
  const auto onReply = [this, uuid, gold, onAccepted = std::move(onAccepted)](const ISocketPack& pack) {
    // Cleared before the reply is examined, so the piece can be upgraded again after a refusal
    // too.
    _upgrading.erase(uuid);
    OnUpgradeReply(pack, gold, onAccepted);
  };
  NetManager::Instance().Send(RequestId::EQUIP_UPGRADE, {{"equipUUID", uuid}, {"addLv", levels}}, {this, onReply});
}

void EquipController::CompoundEquip(const std::string& mainUuid, const std::vector<std::string>& materialUuids,
                                    ActionOf<bool> onReply) {
  const auto onCompound = [this, onReply = std::move(onReply)](const ISocketPack& pack) {
    // A refused or incomplete reply also reaches the caller, as false.
    const bool merged = OnCompoundReply(pack);
    if (onReply) {
      onReply(merged);
    }
  };
  NetManager::Instance().Send(RequestId::EQUIP_COMPOUND, {{"mainEquip", mainUuid}, {"costEquipArray", materialUuids}},
                              {this, onCompound});
}

void EquipController::DownGrade(const std::string& uuid) {
  NetManager::Instance().Send(RequestId::EQUIP_DOWNGRADE, {{"equipUUID", uuid}},
                              {this, &EquipController::OnDownGradeReply});
}

void EquipController::DownQuality(const std::string& uuid) {
  NetManager::Instance().Send(RequestId::EQUIP_DOWNQUALITY, {{"equipUUID", uuid}},
                              {this, &EquipController::OnDownQualityReply});
}

// Each reply counts only when the server accepted it, and then reads only the members that it carries.

void EquipController::OnLineupReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return;
  }
  if (const auto lineup = JsonTool::ReadMember<TEquipLineup>(pack.Data(), "equipLineup")) {
    UpdateWearing(*lineup);
  }
}

void EquipController::OnUpgradeReply(const ISocketPack& pack, int64_t gold, const Action& onAccepted) {
  if (!IsAccepted(pack)) {
    return;
  }
  const auto record = JsonTool::ReadMember<TUserEquip>(pack.Data(), "userEquip");
  if (!record) {
    return;
  }
  UserManager& user = UserManager::Instance();
  // Takes off the price worked out when sending, and never goes below 0 even if the gold has
  // shrunk meanwhile.
  user.UpdateGoldCoins(std::max<int64_t>(0, user.GoldCoins() - gold));
  UpdateEquipData(*record);
  if (onAccepted) {
    // Runs last, when gold and piece already hold their new values.
    onAccepted();
  }
}

bool EquipController::OnCompoundReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return false;
  }
  const Json body = pack.Data();
  // Both members are checked before anything is consumed, so an incomplete reply costs no pieces.
  if (JsonTool::Member(body, "userEquip").is_null() || JsonTool::Member(body, "costEquips").is_null()) {
    return false;
  }
  const auto reply = JsonTool::Read<TEquipCompound>(body);
  // The spent pieces go first, each also leaving any part it was worn on; then the result is
  // stored. EQUIP_COMPOUND comes last, so its listeners find the merge complete.
  for (const std::string& uuid : reply.costEquips) {
    Consume(uuid);
  }
  UpdateEquipData(*reply.userEquip);
  EventCenter::Instance().Emit(EventId::EQUIP_COMPOUND);
  return true;
}

void EquipController::OnDownGradeReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  if (const auto record = JsonTool::ReadMember<TUserEquip>(body, "userEquip")) {
    UpdateEquipData(*record);
    // Shown after the piece is updated, so trouble with the popup cannot hold that back.
    Guard("the refund of a reset piece", [&] { CommonRewardPopBase::ShowView(JsonTool::Member(body, "reward")); });
  }
}

void EquipController::OnDownQualityReply(const ISocketPack& pack) {
  if (!IsAccepted(pack)) {
    return;
  }
  const Json body = pack.Data();
  if (const auto record = JsonTool::ReadMember<TUserEquip>(body, "userEquip")) {
    // The server has lowered the piece, whatever is wrong with the refund.
    Guard("the refund of a lowered piece", [&] {
      // The popup also gets the lowered piece itself, as one item under the equipId from the
      // reply.
      CommonRewardPopBase::ShowView(JsonTool::Member(body, "reward"), {{record->equipId, 1}});
    });
    UpdateEquipData(*record);
  }
}

}  // namespace velmarsk
