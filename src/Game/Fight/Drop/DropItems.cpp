/*
 * Gives the kinds of pickup their effects. Collect only starts the flight through StartFlight; the
 * flight logic calls CollectDone later, once the drop is at the role. Effects that need numbers
 * parse them from the row's Param, and they do so before Recycle, which pools the object and
 * forgets the cached row.
 */
#include "Game/Fight/Drop/DropItems.h"

#include "Core/Event/EventCenter.h"
#include "Core/Util/Arguments.h"
#include "Data/Rows/BattleLevels.h"
#include "Game/Common/UIManager.h"
#include "Game/Const/UIDataInfo.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementLogic.h"
#include "Game/Fight/FightManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

// CollectDone follows from the flight, so a drop without a bound logic gets no further than this.
void StartFlight(IDropItem& item) {
  if (item.DropLogic) {
    item.DropLogic->StartCollectFly();
  }
}

/// The row's single number; 0 without a row or a number.
int SingleParam(IDropItem& item) {
  const cfg::BattleLevelEleMent* row = item.ElementData();
  const std::vector<int> numbers = row ? GameTool::ConvertStringTo1DArray1(row->Param) : std::vector<int>{};
  return numbers.empty() ? 0 : numbers.front();
}

}  // namespace

void OutFightBagItem::Collect() {
  StartFlight(*this);
}

void OutFightBagItem::CollectDone() {
  Recycle();
}

void DmgItem::Collect() {
  StartFlight(*this);
}

void DmgItem::CollectDone() {
  FightManager& fight = FightManager::Instance();
  fight.FlashScreen(0.5f, 1);
  if (const cfg::BattleLevelEleMent* row = ElementData()) {
    // Each entry is a pair of character type and damage share; an entry with fewer than two
    // numbers is skipped.
    for (const std::vector<int>& entry : GameTool::ConvertStringTo2DArray1(row->Param)) {
      if (entry.size() >= 2) {
        fight.DealDamage(static_cast<FightConst::CharacterType>(entry[0]), entry[1]);
      }
    }
  }
  Recycle();
}

void MagnetItem::Collect() {
  StartFlight(*this);
}

void MagnetItem::CollectDone() {
  const cfg::BattleLevelEleMent* row = ElementData();
  FightManager::Instance().MagentAllDropItem(row ? GameTool::ConvertStringTo1DArray1(row->Param) : std::vector<int>{});
  Recycle();
}

void HpItem::Collect() {
  StartFlight(*this);
}

void HpItem::CollectDone() {
  // Without a role the heal is skipped, yet the object still goes back to its pool.
  if (const std::shared_ptr<IRole> role = Character()) {
    role->AddHpWithElement(SingleParam(*this));
  }
  Recycle();
}

void GetSkillItem::Collect() {
  StartFlight(*this);
}

void GetSkillItem::CollectDone() {
  UIManager::Instance().OpenUI(UIDataInfo::BattleChestSkillPop);
  Recycle();
}

void GoldItem::Collect() {
  StartFlight(*this);
}

void GoldItem::CollectDone() {
  const int gold = GetGoldValue();
  if (const std::shared_ptr<IRole> role = Character()) {
    role->GetRoleAttr()->Gold += gold;
  }
  // Carries the amount of this pickup, not the new total, and is raised for 0 as well.
  EventCenter::Instance().Emit<int>(EventId::GoldCoinUpdate, gold);
  Recycle();
}

int GoldItem::GetGoldValue() {
  const cfg::BattleLevelEleMent* row = ElementData();
  if (!row) {
    return 0;
  }
  const std::vector<int> numbers = GameTool::ConvertStringTo1DArray1(row->Param);
  if (numbers.size() < 2) {
    return 0;
  }
  // Multiplying before dividing keeps the tenth in whole numbers: 255 gives 255000 / 10000 = 25.
  return numbers[0] == 1 ? numbers[1] : numbers[1] * 1000 / 10000;
}

void SlotItem::Collect() {
  StartFlight(*this);
}

void SlotItem::CollectDone() {
  Recycle();
  FightManager::Instance().PauseFight();
  UIManager::Instance().OpenUI(UIDataInfo::SlotMachine, {1});
}

void ExpItem::Collect() {
  if (DropLogic) {
    DropLogic->SetOwner(shared_from_this());
  }
  StartFlight(*this);
}

void ExpItem::CollectDone() {
  if (const std::shared_ptr<IRole> role = Character()) {
    RoleAttr& attr = *role->GetRoleAttr();
    // A row without a number counts as 0 here, which leaves the sum as it was.
    attr.SetExpGain(attr.ExpGain() + SingleParam(*this));
  }
  Recycle();
}

}  // namespace velmarsk
