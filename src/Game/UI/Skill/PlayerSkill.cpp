/*
 * Runs the skills page for the weapon skill whose id the view holds. Choosing a skill loads its
 * table row, top level and current level, then builds the attribute lines and sub-skill rows from
 * them. Raising a level takes the gold, stores the new level and refreshes the existing lines in
 * place. The other methods work from the fields that OnToggleClick sets, so it has to run before
 * them. Both paths end by working out the red dots again.
 */
#include "Game/UI/Skill/PlayerSkill.h"

#include <fmt/format.h>

#include "Core/Event/EventCenter.h"
#include "Core/Storage/LocalStorage.h"
#include "Core/Text/TextPlus.h"
#include "Engine/UI/Text.h"
#include "Game/Const/KeyId.h"
#include "Game/Const/ResPath.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/UITools.h"
#include "Game/UI/Skill/PlayerSkillController.h"
#include "Game/UI/Skill/PlayerSkillItemBase.h"
#include "Game/UI/Skill/SkillAttTextBase.h"
#include "Game/User/UserManager.h"

namespace velmarsk {
namespace {

using FightConst::AttributeCode;
using Controller = PlayerSkillController;

// The TbDataConfig row whose Value lists the unlock levels of the sub-skills, in their order.
constexpr int kUnlockLevels = 1011;
constexpr std::string_view kLevelKey = "player_skill_level";

// The fireball's blast is a weapon of its own, and its damage and size are shown from that weapon.
constexpr int kFireBall = static_cast<int>(FightConst::PlayerWeaponSkillId::FireBall);
constexpr int kFireBallBlastWeapon = 1220;

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};

std::string Plain(float value) {
  return fmt::format("{}", value);
}

/// Times 100, with two decimals and a percent sign.
std::string Percent(float value) {
  return fmt::format("{:.2f}%", value * 100);
}

// A DamageIncreasePercentage of 0.25 reads "125.00%", while a BulletSize of 0.25 reads "25.00%".
// Attributes not listed here give an empty text.
std::string ValueText(AttributeCode code, float value) {
  switch (code) {
    case AttributeCode::DamageIncreasePercentage:
      return Percent(value + 1);  // A share on top of the whole hit.
    case AttributeCode::AttackFrequency:
      return Plain(value) + "s";
    case AttributeCode::ShotNumber:
    case AttributeCode::ShotTimes:
      return Plain(value);
    case AttributeCode::BulletSize:
    case AttributeCode::DamageCoefficient:
      return Percent(value);
    default:
      return "";
  }
}

// The whole hit is not added here as it is in ValueText: a damage raise of 0.05 reads "+5.00%". An
// AttackFrequency change of -0.2 reads "-0.20s".
std::string AdditionText(AttributeCode code, float added) {
  switch (code) {
    case AttributeCode::DamageIncreasePercentage:
    case AttributeCode::BulletSize:
    case AttributeCode::DamageCoefficient:
      return "+" + Percent(added);
    case AttributeCode::AttackFrequency:
      return fmt::format("{:.2f}s", added);  // A shorter wait is the raise, so it carries its own sign.
    case AttributeCode::ShotNumber:
    case AttributeCode::ShotTimes:
      return "+" + Plain(added);
    default:
      return "";
  }
}

/// What turns the table's numbers for the attribute into its value.
float DivisorOf(int code) {
  const cfg::BattleAttribute& row = Tables().TbBattleAttribute[code];
  // With a ValueType of 100, a table number of 5 becomes 0.05. A zero is reported with its row
  // instead of turning the shown values into infinity or NaN.
  return row.ValueType != 0 ? static_cast<float>(row.ValueType)
                            : throw Error("TbBattleAttribute {}: ValueType is 0", row.Id);
}

}  // namespace

std::string_view PlayerSkill::GetKey(int id) {
  return WeaponAttribute::PlayerWeaponSkillKey(static_cast<FightConst::PlayerWeaponSkillId>(id));
}

void PlayerSkill::OnBase() {
  // Read once and kept, because top levels, prices and red dots are all worked out from it.
  _upgradeCost = Controller::ReadUpgradeCost();
  _view->ShowSkillAction = {this, &PlayerSkill::OnToggleClick};
  _view->LevelUpAction = {this, &PlayerSkill::OnLevelUpClick};
}

void PlayerSkill::OnToggleClick() {
  _weaponSkillCfg = &Tables().TBPlayerWeaponskill[_view->Id];
  // The top level comes first because LevelOf takes it, and the level must be known before the
  // lines and rows below are built.
  _topLevel = Controller::TopLevel(*_weaponSkillCfg, _upgradeCost);
  _level = Controller::LevelOf(_view->Id, _topLevel);
  _view->SkillLevel->SetText(kLevelKey, _level);
  UITools::SetIconSprite(_view->Icon, fmt::format("{}{}", ResPath::BattleIconPath, _weaponSkillCfg->Img));
  _view->SkillName->SetText(_weaponSkillCfg->Name);
  _view->SkillDesc->SetText(_weaponSkillCfg->Desc);
  ShowAttributes();
  ShowSubSkills();
  UpdateGroup4();
  UpdateRedPoint();
}

void PlayerSkill::ShowAttributes() {
  UITools::DestroyAllChildren(_view->SkillAttContent);
  // The old lines were just destroyed, so their references must go too; UpdateView walks this
  // list.
  _attLines.clear();
  _atts = GameTool::ConvertStringTo1DArray1(_weaponSkillCfg->ShowAttribute);
  // One row per level and one column per shown attribute, so column i belongs to `_atts[i]`.
  _upgradeValues = GameTool::ConvertStringTo2DArray1(_weaponSkillCfg->UpgradeAttribute);
  for (int i = 0; i < std::ssize(_atts); ++i) {
    const Ref<SkillAttTextBase> line = Instantiate(_view->SkillAtt, _view->SkillAttContent);
    line->Object().SetActive(true);
    const AttTexts texts = GetAttValue(i);
    line->Init(Tables().TbBattleAttribute[_atts[i]].AttDesc, texts.value, texts.addValue);
    _attLines.push_back(line);
  }
}

void PlayerSkill::ShowSubSkills() const {
  UITools::DestroyAllChildren(_view->SkillItemContent);
  const cfg::TbDataConfig& config = Tables().TbDataConfig;
  const cfg::DataConfig& unlockRow = config[kUnlockLevels];
  const std::vector<int> unlockLevels = GameTool::ConvertStringTo1DArray1(unlockRow.Value);
  const std::vector<int> skills = GameTool::ConvertStringTo1DArray1(_weaponSkillCfg->Skill);
  for (int i = 0; i < std::ssize(skills); ++i) {
    const Ref<PlayerSkillItemBase> row = Instantiate(_view->SkillItem, _view->SkillItemContent);
    row->Object().SetActive(true);
    // Sub-skill i is paired with unlock level i, so both lists have to keep the same order.
    row->Init(skills[i], config.EntryOf(unlockRow, unlockLevels, i), _level);
  }
}

// The upgrade table holds totals per level, not steps. Take a BulletSize with base 1, divisor 100
// and totals 5 and 8. At level 0 the texts are "100.00%" and "+5.00%"; at level 1 they are
// "105.00%" and "+3.00%", from 8 - 5.
PlayerSkill::AttTexts PlayerSkill::GetAttValue(int index) const {
  const int code = _atts.at(index);
  const float divisor = DivisorOf(code);
  const auto attribute = static_cast<AttributeCode>(code);
  const bool isBlast = _view->Id == kFireBall &&
                       (attribute == AttributeCode::DamageIncreasePercentage || attribute == AttributeCode::BulletSize);
  const float base =
      WeaponAttribute::GetWeaponDefaultAttribute(code, isBlast ? kFireBallBlastWeapon : _weaponSkillCfg->Weapon);
  // Level 0 has no row in the upgrade table, so it must not reach UpgradeValue.
  const float bonus = _level == 0 ? 0 : static_cast<float>(UpgradeValue(_level, index)) / divisor;

  AttTexts texts{.value = ValueText(attribute, base + bonus)};
  // At the top level there is no next row to compare with, and addValue stays empty. It also stays
  // empty when the next level changes nothing.
  if (_level < _topLevel) {
    const int added = UpgradeValue(_level + 1, index) - (_level == 0 ? 0 : UpgradeValue(_level, index));
    if (added != 0) {
      texts.addValue = AdditionText(attribute, static_cast<float>(added) / divisor);
    }
  }
  return texts;
}

int PlayerSkill::UpgradeValue(int level, int index) const {
  const cfg::TBPlayerWeaponskill& table = Tables().TBPlayerWeaponskill;
  // Levels count from 1 and rows from 0, so level 1 reads row 0.
  return table.EntryOf(*_weaponSkillCfg, table.EntryOf(*_weaponSkillCfg, _upgradeValues, level - 1), index);
}

void PlayerSkill::UpdateGroup4() const {
  const bool isAtEnd = _level >= _topLevel;
  _view->Group4->SetActive(!isAtEnd);
  _view->MaxLevel->SetActive(isAtEnd);
  // Leaves before a price is looked up, since no further level is for sale.
  if (isAtEnd) {
    return;
  }
  const int cost = Controller::CostOf(_upgradeCost, _level);
  const int64_t gold = UserManager::Instance().GoldCoins();
  _view->GoldsNeed->SetText(UITools::GetResItemNumShow(cost));
  _view->GoldsHave->SetText(UITools::GetResItemNumShow(gold));
  // Gold that exactly equals the cost is enough, which matches the check in OnLevelUpClick.
  _view->GoldsHave->SetColor(gold >= cost ? kAffordable : kTooDear);
}

void PlayerSkill::OnLevelUpClick() {
  if (_level >= _topLevel) {
    return;
  }
  UserManager& user = UserManager::Instance();
  // The price belongs to the level being left, so it is read before `_level` goes up.
  const int cost = Controller::CostOf(_upgradeCost, _level);
  if (user.GoldCoins() < cost) {
    UITools::ShowWarningTip(KeyId::error_tips_ins_gold);
    return;
  }
  // Level, gold and storage are all changed before UpdateView, because its events and red dots
  // have to see the state after the purchase.
  ++_level;
  user.SetGoldCoins(user.GoldCoins() - cost);
  LocalStorage::SetStorage(GetKey(_view->Id), _level, kPerUser);
  UpdateView();
}

// Runs only after a raise, so the level is at least 1 and UpgradeValue can be asked without the
// special case for level 0.
void PlayerSkill::UpdateView() {
  _view->SkillLevel->SetText(kLevelKey, _level);
  UpdateGroup4();
  // A line whose total at the new level is 0 keeps its texts.
  for (int i = 0; i < std::ssize(_attLines); ++i) {
    if (UpgradeValue(_level, i) != 0) {
      const AttTexts texts = GetAttValue(i);
      _attLines[i]->UpdateAttValue(texts.value, texts.addValue);
    }
  }
  EventCenter::Instance().Emit<int>(EventId::PLAYER_SKILL_LEVEL_UP, _level);
  UpdateRedPoint();
}

bool PlayerSkill::CanLevelUp() const {
  return Controller::CanLevelUp(_level, _topLevel, _upgradeCost);
}

void PlayerSkill::UpdateRedPoint() const {
  EventCenter::Instance().Emit(EventId::PLAYER_SKILL_MAIN_UI_RED_POINT);
  _view->LevelUpBtnRedPoint->SetActive(CanLevelUp());
  // Every dot is worked out again, not just this skill's, because all skills are paid from the
  // same gold and one purchase can put the others out of reach.
  for (int position = 0; position < std::ssize(_view->ToggleRedPoints); ++position) {
    // Toggles follow the skill ids, which start at 1: position 0 shows skill 1. An id without a
    // table row keeps its dot off.
    const int id = position + 1;
    bool isShown = false;
    if (id == _view->Id) {
      isShown = CanLevelUp();
    } else if (const cfg::PlayerWeaponskill* skill = Tables().TBPlayerWeaponskill.GetOrDefault(id)) {
      const int top = Controller::TopLevel(*skill, _upgradeCost);
      isShown = Controller::CanLevelUp(Controller::LevelOf(id, top), top, _upgradeCost);
    }
    _view->ToggleRedPoints[position]->SetActive(isShown);
  }
}

}  // namespace velmarsk
