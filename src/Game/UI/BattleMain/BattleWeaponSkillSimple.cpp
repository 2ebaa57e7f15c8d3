/*
 * Keeps weapon cells in step with the fight. Init binds a cell to a slot's weapon, events then
 * change its count and start its cooldown, and OnPauseUpdate runs the cooldown down. The WeaponId
 * and WeaponGroup that Init stores decide which events concern the cell: a shot is matched by id,
 * a taken skill by group.
 */
#include "Game/UI/BattleMain/BattleWeaponSkillSimple.h"

#include <algorithm>
#include <string>

#include "Core/Event/EventCenter.h"
#include "Data/Rows/BattleSkills.h"
#include "Data/Rows/Common.h"
#include "Engine/Base/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Const/QualityGroup.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"

namespace velmarsk {
namespace {

constexpr std::string_view kFrameFolder = "Image/Common/";
constexpr std::string_view kItemSkill = "ItemSkill";
constexpr int kMainWeaponSlot = 1;

}  // namespace

void BattleWeaponSkillSimple::RefreshWeaponUI(const std::vector<Ref<BattleWeaponSkillSimpleBase>>& cells) {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  for (size_t i = 0; i < cells.size(); ++i) {
    const Ref<BattleWeaponSkillSimple> cell = cells[i] ? cells[i]->UILogic<BattleWeaponSkillSimple>() : nullptr;
    if (!cell) {
      continue;
    }
    const int slot = static_cast<int>(i) + 1;
    // The first cell is slot 1. With no role or no weapon in the slot, Init gets null and hides
    // the cell.
    const std::shared_ptr<AbstractWeapon>* weapon = role ? role->GetWeaponMap().Find(slot) : nullptr;
    cell->Init(slot, weapon ? *weapon : nullptr);
  }
}

void BattleWeaponSkillSimple::OnEnabled() {
  PauseLogic::OnEnabled();
  EventCenter& events = EventCenter::Instance();
  events.On<cfg::BattleSkillNew>(EventId::SelectSkillFinish, {this, &BattleWeaponSkillSimple::OnSelectSkillFinish});
  events.On<WeaponAttribute>(EventId::FireFirstTime, {this, &BattleWeaponSkillSimple::OnWeaponStartFire});
  _view->SetOnUpdateAction({this, &BattleWeaponSkillSimple::OnUpdate});
}

void BattleWeaponSkillSimple::OnDisabled() {
  PauseLogic::OnDisabled();
  EventCenter& events = EventCenter::Instance();
  events.Off<cfg::BattleSkillNew>(EventId::SelectSkillFinish, {this, &BattleWeaponSkillSimple::OnSelectSkillFinish});
  events.Off<WeaponAttribute>(EventId::FireFirstTime, {this, &BattleWeaponSkillSimple::OnWeaponStartFire});
}

void BattleWeaponSkillSimple::Init(int pos, const std::shared_ptr<AbstractWeapon>& weapon) {
  Pos = pos;
  if (!weapon) {
    InitDefault(pos);
    return;
  }
  // Slot 1 shows the fixed main weapon icon, whatever icon its weapon carries.
  UITools::SetIconSprite(_view->Icon, pos == kMainWeaponSlot ? kMainWeaponIcon : std::string_view(weapon->Icon));
  const WeaponAttribute& attribute = *weapon->GetWeaponAttr();
  const cfg::BattleWeaponNew& row = Tables().TbBattleWeaponNew[attribute.WeaponId];
  SetQualityFrame(row.WeaponQuality);
  WeaponId = row.WeaponId;
  WeaponGroup = row.Group;
  _view->SetActive(true);
  RefreshNum();
  // Clears the cooldown of the weapon that the cell held before, which would otherwise run on.
  RefreshCd(0);
}

void BattleWeaponSkillSimple::InitDefault(int pos) {
  Pos = pos;
  _view->SetActive(false);
}

void BattleWeaponSkillSimple::SetQualityFrame(int quality) const {
  // Quality 0 keeps the present frame and skips the table lookup.
  if (quality == 0) {
    return;
  }
  const cfg::CommonQuality& look = Tables().TbCommonQuality.Require(QualityGroup::BattleSkill, quality);
  UITools::SetIconSprite(_view->BgFrame, std::string(kFrameFolder) + look.ImgFrame);
}

void BattleWeaponSkillSimple::RefreshNum() {
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  if (!role) {
    return;
  }
  const auto& skills = role->GetSkills();
  const auto taken = std::count_if(skills.begin(), skills.end(), [this](const cfg::BattleSkillNew* skill) {
    return skill->WeaponGroup == WeaponGroup && skill->SkillType == kItemSkill;
  });
  // The weapon itself counts as one: two item skills of its group give 3, and none gives 1, which
  // the overload below does not show.
  RefreshNum(static_cast<int>(taken) + 1);
}

void BattleWeaponSkillSimple::RefreshNum(int num) {
  constexpr int kFirstShown = 2;
  // Num is kept even where the template has no count text, because OnSelectSkillFinish adds to it.
  Num = num;
  if (!_view->Num) {
    return;
  }
  _view->Num->Object().SetActive(num >= kFirstShown);
  if (num >= kFirstShown) {
    _view->Num->SetText(std::to_string(num));
  }
}

void BattleWeaponSkillSimple::RefreshCd(float cd) {
  Cd = cd;
  CdTime = cd;
  _view->CdBar->fillAmount = 1;
  _view->CdBar->Object().SetActive(cd > 0);
}

void BattleWeaponSkillSimple::OnPauseUpdate() {
  if (CdTime <= 0) {
    return;
  }
  CdTime = std::max(CdTime - Time::Delta(), 0.0f);
  // Cd is the full time and CdTime what is left, so 0.5 of 2 seconds fills a quarter. RefreshCd
  // sets both together, so Cd is above 0 whenever this line is reached.
  _view->CdBar->fillAmount = CdTime / Cd;
}

void BattleWeaponSkillSimple::OnSelectSkillFinish(const cfg::BattleSkillNew& skill) {
  if (skill.WeaponGroup != WeaponGroup) {
    return;
  }
  // A skill with a WeaponAdd entry recounts from the role's list, while a plain item skill steps
  // the shown number, say from 2 to 3. A skill that is both only recounts.
  if (!skill.WeaponAdd.empty()) {
    RefreshNum();
  } else if (skill.SkillType == kItemSkill) {
    RefreshNum(Num + 1);
  }
}

void BattleWeaponSkillSimple::OnWeaponStartFire(const WeaponAttribute& attribute) {
  if (attribute.WeaponId == WeaponId) {
    RefreshCd(attribute.WeaponCd);
  }
}

}  // namespace velmarsk
