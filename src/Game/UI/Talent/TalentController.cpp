#include "Game/UI/Talent/TalentController.h"

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Util/Arguments.h"
#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"
#include "Game/User/UserBuffAttributeManager.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

struct Cost {
  int id;
  int amount;
};

Cost CostOf(const cfg::PlayerTalent& talent) {
  const cfg::TbPlayerTalent& table = Tables().TbPlayerTalent;
  const std::vector<int> parts = GameTool::ConvertStringTo1DArray1(talent.Cost);
  return {table.EntryOf(talent, parts, 0), table.EntryOf(talent, parts, 1)};
}

/// The row that comes next for a kind, after the one last unlocked.
int NextRow(int kind, const std::optional<TTalent>& last) {
  for (const cfg::PlayerTalent& talent : Tables().TbPlayerTalent.DataList()) {
    if (talent.Type == kind && (!last || talent.Row > last->row)) {
      return talent.Row;
    }
  }
  return TalentController::kFinished;
}

/// A row below the kind's first counts as no progress, and one beyond its last as the last, so that a save from a
/// longer tree finds the kind finished rather than pointing past the table.
std::optional<TTalent> LoadProgress(std::string_view key, int firstRow, int lastRow) {
  const std::optional<TTalent> stored = LocalStorage::TryGet<TTalent>(key, kPerUser);
  if (!stored || (stored->row >= firstRow && stored->row <= lastRow)) {
    return stored;
  }
  Log::Warning("the stored value {} names row {}, which has no such talent", key, stored->row);
  return stored->row < firstRow ? std::nullopt : std::optional(TTalent{stored->type, lastRow});
}

}  // namespace

void TalentController::Init() {
  ReadTable();
  Type1Talent = LoadProgress(LocalStorageId::TALENT_TYPE_1, 1, MaxType1Row);
  Type2Talent = LoadProgress(LocalStorageId::TALENT_TYPE_2, MinType2Row, MaxType2Row);
  CurType1Row = NextRow(kMain, Type1Talent);
  CurType2Row = NextRow(kExtra, Type2Talent);
}

void TalentController::ReadTable() {
  // Init runs again after every login, so nothing of the last account may stay.
  ExtraTalent.clear();
  MaxType1Row = 0;
  MinType2Row = 0;
  MaxType2Row = 0;
  for (const cfg::PlayerTalent& talent : Tables().TbPlayerTalent.DataList()) {
    if (talent.Type == kExtra) {
      ExtraTalent.try_emplace(talent.Row, &talent);
    } else {
      MaxType1Row = talent.Row;
    }
  }
  if (!ExtraTalent.empty()) {
    MinType2Row = ExtraTalent.begin()->first;
    MaxType2Row = ExtraTalent.rbegin()->first;
  }
}

void TalentController::UnlockTalent(int kind) {
  const int row = kind == kMain ? CurType1Row : CurType2Row;
  if (row == kFinished) {
    return;
  }
  if (kind == kMain) {
    UnlockMain(row);
  } else {
    UnlockExtra(kind, row);
  }
  EventCenter::Instance().Emit<Arguments>(EventId::TALENT_UNLOCK, {MainTalentId(row), kind});
}

void TalentController::UnlockMain(int row) {
  const cfg::PlayerTalent& talent = Tables().TbPlayerTalent[MainTalentId(row)];
  const int price = CostOf(talent).amount;
  const int gain = GameTool::ParseInt(talent.Para);

  // Stored before paying, so that a screen which fails on hearing of the gold cannot cost the player the talent.
  Type1Talent = TTalent{kMain, row};
  CurType1Row = NextRow(kMain, Type1Talent);
  LocalStorage::SetStorage(LocalStorageId::TALENT_TYPE_1, *Type1Talent, kPerUser);

  UserManager& user = UserManager::Instance();
  user.UpdateGoldCoins(user.GoldCoins() - price);
  UserBuffAttributeManager& buffs = UserBuffAttributeManager::Instance();
  const BuffIdEnum buff{talent.Buff};
  buffs.UpdateBuff({.val = SaturatingAdd(buffs.GetBuff(buff), gain), .id = buff});
}

void TalentController::UnlockExtra(int kind, int row) {
  Type2Talent = TTalent{kind, row};
  CurType2Row = NextRow(kExtra, Type2Talent);
  LocalStorage::SetStorage(LocalStorageId::TALENT_TYPE_2, *Type2Talent, kPerUser);
}

bool TalentController::IsShowRedDot(int talentId) const {
  const cfg::PlayerTalent& talent = Tables().TbPlayerTalent[talentId];
  const bool isNext =
      (talent.Type == kMain && talent.Row == CurType1Row) || (talent.Type == kExtra && talent.Row == CurType2Row);
  const UserManager& user = UserManager::Instance();
  const Cost cost = CostOf(talent);
  return isNext && user.Level >= talent.Unlocklevel && user.GetResOrItemAmount(cost.id) >= cost.amount;
}

}  // namespace velmarsk
