/*
 * Turns a battle skill's row into weapon and attribute changes on an actor, and keeps the weapon
 * list, the numbered slots and the fight manager's weapon system in step. AddBattleSkill sets the
 * order: removals, the actor's attributes, weapon groups, buff modifiers, then new weapons or a
 * refresh of the present ones. Group modifiers gather in _weaponGroupAttrDataMap, from which
 * AddWeaponByWeaponId hands them to a new weapon, so they have to be updated before weapons are
 * made. Slot changes are announced by events that carry two reused lists, which the next change
 * overwrites.
 */
#include <algorithm>
#include <string>

#include "Core/Event/EventCenter.h"
#include "Engine/Animation/BoneFollower.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Attributes/WeaponGroupAttrData.h"
#include "Game/Fight/Character/ICharacter.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/FightTools.h"
#include "Game/Fight/Projectile/AbstractProjectile.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Fight/Weapon/WeaponsFactory.h"
#include "Game/Table/TableManager.h"
#include "Game/Tools/GameToolCells.h"

namespace velmarsk {
namespace {

using namespace FightConst;

/// The role carries at most this many slot weapons.
constexpr size_t kSlotCount = 5;
/// A skill of this group refreshes every weapon when it adds none.
constexpr int kAllWeaponsGroup = -1;
constexpr std::string_view kIconFolder = "Image/BattleSkill/";

// The match is exact, case included; any other name gives None.
BuffModifyTypeEnum BuffModifyTypeOf(std::string_view name) {
  if (name == "BuffLayer") {
    return BuffModifyTypeEnum::BuffLayer;
  }
  if (name == "BuffPara") {
    return BuffModifyTypeEnum::BuffPara;
  }
  if (name == "BuffTime") {
    return BuffModifyTypeEnum::BuffTime;
  }
  return BuffModifyTypeEnum::None;
}

}  // namespace

bool ICharacter::AddBattleSkill(const cfg::BattleSkillNew& skill) {
  // Removal comes before the slot check, so a skill that swaps one weapon for another is accepted
  // with five slots taken: one goes, four remain, and there is room again.
  DelWeaponByBattleSkill(skill);
  if (IsFullWeapon() && !GameTool::ConvertStringTo1DArray1(skill.WeaponAdd).empty()) {
    return false;
  }
  // The address is kept, so `skill` must be a row that outlives this actor, not a temporary.
  _battleSkills.push_back(&skill);
  // These run before any weapon is made, because AddWeaponByWeaponId reads the actor's BaseAttack
  // and the group's data at creation.
  UpdateCharacterAttribute(skill);
  UpdateWeaponGroupAttribute(skill);
  UpdateBuffModify(skill);
  // False means that the row lists no weapon to add. It does not report a weapon that could not be
  // made.
  if (!AddWeaponByBattleSkill(skill)) {
    UpdateCurWeaponBySkill(skill);
  }
  return true;
}

bool ICharacter::DelWeaponByBattleSkill(const cfg::BattleSkillNew& skill) {
  const std::vector<int> ids = GameTool::ConvertStringTo1DArray1(skill.WeaponDel);
  if (ids.empty()) {
    return false;
  }
  const bool isRole = Faction() == FightConst::Faction::TeamRole;
  _oldTempWeaponList.clear();
  for (const int id : ids) {
    // Matches are collected first, because erasing from _weaponMap while iterating over it would
    // break the loop. The copies also keep each weapon alive after the list and the slot have
    // dropped it.
    std::vector<std::pair<int, std::shared_ptr<AbstractWeapon>>> matching;
    for (const auto& [slot, weapon] : _weaponMap) {
      if (weapon && weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->WeaponId == id) {
        matching.emplace_back(slot, weapon);
      }
    }
    for (const auto& [slot, weapon] : matching) {
      RemoveWeapon(weapon);
      if (isRole) {
        _oldTempWeaponList.push_back(weapon);
        _weaponMap.erase(weapon->PosNumber);
      }
    }
  }
  // Sent whenever the row names weapons to delete, even if no slot matched; the list is then
  // empty.
  EventCenter::Instance().Emit<WeaponList>(EventId::RemoveWeaponFormSlot, _oldTempWeaponList);
  return true;
}

std::shared_ptr<AbstractWeapon> ICharacter::RemoveWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (!weapon) {
    return weapon;
  }
  const std::shared_ptr<WeaponAttribute>& attr = weapon->GetWeaponAttr();
  // A BulletLife of 0 or less means projectiles that do not run out by themselves, so they are
  // told to end here, before their weapon is recycled.
  if (attr && attr->BulletLife <= 0) {
    for (const auto& projectile : FightManager::Instance().GetNoDieAbstractProjectiles(attr->WeaponId)) {
      if (projectile) {
        projectile->PreToRecycle();
      }
    }
  }
  // `weapon` must not refer to an element of _weaponList: the erase would destroy or overwrite
  // that element before the calls below use it.
  std::erase(_weaponList, weapon);
  weapon->Recycle();
  FightManager::Instance().RemoveWeaponToSystem(weapon);
  return weapon;
}

// Unlike RemoveWeapon, this neither recycles the weapon nor ends its projectiles.
void ICharacter::RemoveExpiredWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
  if (!weapon) {
    return;
  }
  // The copy keeps the weapon alive: `weapon` may be the very entry of _weaponList that the erase below destroys.
  const std::shared_ptr<AbstractWeapon> held = weapon;  // NOLINT(performance-unnecessary-copy-initialization)
  std::erase(_weaponList, held);
  FightManager::Instance().RemoveWeaponToSystem(held);
  // PosNumber alone does not prove that the weapon holds a slot, since TriggerWeapon assigns none.
  // Comparing the pointers keeps another weapon's slot from being emptied.
  if (const auto* slotted = _weaponMap.Find(held->PosNumber); slotted && *slotted == held) {
    _weaponMap.erase(held->PosNumber);
    _oldTempWeaponList.clear();
    _oldTempWeaponList.push_back(held);
    EventCenter::Instance().Emit<WeaponList>(EventId::RemoveWeaponFormSlot, _oldTempWeaponList);
  }
}

bool ICharacter::AddWeaponByBattleSkill(const cfg::BattleSkillNew& skill) {
  const std::vector<int> ids = GameTool::ConvertStringTo1DArray1(skill.WeaponAdd);
  if (ids.empty()) {
    return false;
  }
  const bool isRole = Faction() == FightConst::Faction::TeamRole;
  // Only the role adds to this list below, so for other actors it stays empty and no slot event is
  // sent.
  _newTempWeaponList.clear();
  for (const int id : ids) {
    // A skill of several weapons fills free slots only: the role never holds more than five.
    if (isRole && _weaponMap.size() >= kSlotCount) {
      break;
    }
    const int slot = GetWeaponMinEmptyPos();
    const Ref<GameObject> parent = isRole ? GetWeaponParent() : GameObj;
    const Vec3 position = parent ? parent->Position() : Vec3(0);
    const std::shared_ptr<AbstractWeapon> weapon = AddWeaponByWeaponId(id, position, parent);
    if (!weapon) {
      // The slot number was only looked up, not taken, so the next id gets the same one.
      continue;
    }
    weapon->PosNumber = slot;
    weapon->Icon = std::string(kIconFolder) + skill.Icon;
    if (isRole) {
      _weaponMap[slot] = weapon;
      _newTempWeaponList.push_back(weapon);
    }
  }
  if (!_newTempWeaponList.empty()) {
    EventCenter::Instance().Emit<WeaponList>(EventId::AddWeaponToSlot, _newTempWeaponList);
  }
  return true;
}

std::shared_ptr<AbstractWeapon> ICharacter::AddWeaponByWeaponId(int weaponId, Vec3 worldPosition,
                                                                const Ref<GameObject>& parent) {
  std::shared_ptr<AbstractWeapon> weapon = Factory::GetWeaponFactory().CreateWeaponWithId(weaponId);
  if (!weapon) {
    return nullptr;
  }
  if (weapon->GetWeaponAttr() && Attribute) {
    weapon->GetWeaponAttr()->UpdateOriginAttackValue(Attribute->BaseAttack);
  }
  // Needs an actor already held by a shared_ptr, so no weapon can be added from a constructor.
  weapon->SetOwner(shared_from_this());
  if (parent && weapon->GetGameObject()) {
    // Attaching comes first, with a zero offset; the position set afterwards then decides where
    // the weapon stands.
    FightTools::Attach(parent, weapon->GetGameObject(), Vec3(0));
    weapon->GetGameObject()->SetPosition(worldPosition);
  }
  if (const auto* row = Tables().TbBattleWeaponNew.GetOrDefault(weaponId)) {
    // A group that no skill has named has no entry, and the weapon keeps its own figures.
    if (const auto* group = _weaponGroupAttrDataMap.Find(row->Group)) {
      weapon->UpdateAttrByWeaponGroupData(*group);
    }
  }
  _weaponList.push_back(weapon);
  FightManager::Instance().AddWeaponToSystem(weapon);
  return weapon;
}

std::shared_ptr<AbstractWeapon> ICharacter::TriggerWeapon(int weaponId, Vec3 triggerPos,
                                                          const std::shared_ptr<ICharacter>& triggerTarget,
                                                          bool fireNow) {
  // The weapon enters _weaponList but not _weaponMap, so it does not count towards the five slots.
  std::shared_ptr<AbstractWeapon> weapon = AddWeaponByWeaponId(weaponId, triggerPos, GameObj);
  if (!weapon) {
    return nullptr;
  }
  weapon->TriggerTarget = triggerTarget;
  weapon->TriggerPos = triggerPos;
  // `fireNow` matters only for weapons with IsActivityTrigger; others are just registered. The
  // target and the position are set before the search and the shot begin.
  if (weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->IsActivityTrigger) {
    weapon->UpdateCustomTriggerSearchTarget();
    if (fireNow) {
      weapon->StartFire();
    }
  }
  return weapon;
}

void ICharacter::UpdateCharacterAttribute(const cfg::BattleSkillNew& skill) {
  // A positive group sends the skill's attributes to UpdateWeaponGroupAttribute instead. Zero and
  // negative groups, the all-weapons one included, change the actor itself.
  if (skill.WeaponGroup > 0 || !Attribute) {
    return;
  }
  // Each inner list is a code and an amount: {{7, 200}, {9}} adds 200 to code 7 and skips the
  // incomplete second entry.
  for (const std::vector<int>& pair : GameTool::ConvertStringTo2DArrayFast(skill.Attributes)) {
    if (pair.size() < 2) {
      continue;
    }
    const auto code = static_cast<AttributeCode>(pair[0]);
    SkillAttributeMap& map = AttributeDataMap();
    AddAttribute(map, code, static_cast<float>(pair[1]));
    const SkillAttributeData* data = map.Find(code);
    Attribute->UpdateCharacterByAttribute(data);
    if (data) {
      UpdateAttrToRefresh(*data);
    }
  }
}

void ICharacter::UpdateWeaponGroupAttribute(const cfg::BattleSkillNew& skill) {
  if (skill.WeaponGroup <= 0) {
    return;
  }
  // The reference is to the map's own entry, created null on first use and filled below. Later
  // skills of the group update the same object.
  std::shared_ptr<WeaponGroupAttrData>& group = _weaponGroupAttrDataMap[skill.WeaponGroup];
  if (!group) {
    group = std::make_shared<WeaponGroupAttrData>(skill.WeaponGroup);
    group->InitOutsiderData();
  }
  group->UpdateData(skill);
}

void ICharacter::UpdateBuffModify(const cfg::BattleSkillNew& skill) {
  if (skill.BuffModify.empty()) {
    return;
  }
  const std::vector<std::string> parts = GameTool::ConvertStringTo1DArray1WithString(skill.BuffModify);
  // Three parts are needed: buff id, type name and value. A shorter text changes nothing.
  if (parts.size() < 3) {
    return;
  }
  const int buffId = GameTool::ParseInt(parts[0]);
  const BuffModifyTypeEnum type = BuffModifyTypeOf(parts[1]);
  const int value = GameTool::ParseInt(parts[2]);
  std::vector<BuffModify>& modifiers = BuffModifyMap[buffId];
  bool found = false;
  // One modifier is kept for each type, and values add up: BuffLayer 2 followed by BuffLayer 1 for
  // the same buff leaves a single modifier of 3.
  for (BuffModify& modifier : modifiers) {
    if (modifier.Type == type) {
      modifier.Para += value;
      found = true;
    }
  }
  if (!found) {
    modifiers.emplace_back(buffId, type, value);
  }
}

void ICharacter::UpdateCurWeaponBySkill(const cfg::BattleSkillNew& skill) {
  if (skill.WeaponGroup == kAllWeaponsGroup) {
    UpdateAllWeapon();
    return;
  }
  const auto* group = _weaponGroupAttrDataMap.Find(skill.WeaponGroup);
  if (!group) {
    return;
  }
  // Walks the slots only, whereas UpdateAllWeapon walks _weaponList and so reaches weapons made by
  // triggers too.
  for (const auto& [slot, weapon] : _weaponMap) {
    if (weapon && weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->WeaponGroupId == skill.WeaponGroup) {
      weapon->UpdateAttrByWeaponGroupData(*group);
    }
  }
}

// The caller must name a slot that holds `weaponId`, since only the other slot is matched against
// it. Example: with slots 1 to 4 taken and the same weapon in 2 and 4, merging slot 4 frees both,
// and the result goes to slot 2, the lowest free one.
void ICharacter::MergeWeapon(int weaponId, int slot) {
  _newTempWeaponList.clear();
  _oldTempWeaponList.clear();
  int otherSlot = 0;
  int result = 0;
  for (const auto& [number, weapon] : _weaponMap) {
    if (number != slot && weapon && weapon->GetWeaponAttr() && weapon->GetWeaponAttr()->WeaponId == weaponId) {
      otherSlot = number;
      result = weapon->GetWeaponAttr()->MergeWeaponId;
      break;
    }
  }
  // Nothing has been removed yet, so a missing partner or a weapon without an upgrade leaves the
  // slots untouched.
  if (otherSlot == 0 || result <= 0) {
    return;
  }
  std::string icon;
  for (const int number : {slot, otherSlot}) {
    const auto* held = _weaponMap.Find(number);
    if (!held || !*held) {
      continue;
    }
    // A copy, because the erase below destroys the map entry that `held` points to.
    const std::shared_ptr<AbstractWeapon> weapon = *held;
    if (icon.empty()) {
      icon = weapon->Icon;
    }
    RemoveWeapon(weapon);
    // Written after the recycle, so that receivers of the removal event find the freed slot's
    // number in the weapon.
    weapon->PosNumber = number;
    _oldTempWeaponList.push_back(weapon);
    _weaponMap.erase(number);
  }
  EventCenter::Instance().Emit<WeaponList>(EventId::RemoveWeaponFormSlot, _oldTempWeaponList);
  const Ref<GameObject> parent = GetWeaponParent();
  const std::shared_ptr<AbstractWeapon> merged =
      AddWeaponByWeaponId(result, parent ? parent->Position() : Vec3(0), parent);
  if (!merged) {
    return;
  }
  const int newSlot = GetWeaponMinEmptyPos();
  merged->PosNumber = newSlot;
  merged->Icon = icon;
  merged->NeedFlyAdd = false;
  merged->AddFlyType = 0;
  _weaponMap[newSlot] = merged;
  _newTempWeaponList.push_back(merged);
  EventCenter::Instance().Emit<WeaponList>(EventId::AddWeaponToSlot, _newTempWeaponList);
}

bool ICharacter::IsFullWeapon() const {
  return _weaponMap.size() >= kSlotCount;
}

// Gaps are filled first: with 1 and 3 taken the answer is 2. With all five taken it is 6, so a
// caller that must respect the limit checks the count beforehand.
int ICharacter::GetWeaponMinEmptyPos() const {
  int slot = 1;
  while (_weaponMap.contains(slot)) {
    ++slot;
  }
  return slot;
}

Ref<GameObject> ICharacter::GetWeaponParent() const {
  if (!GameObj) {
    return GameObj;
  }
  // Breadth first, so that the follower nearest the top wins, as the skeleton's mount usually is.
  std::vector<Ref<GameObject>> level = GameObj->Children();
  while (!level.empty()) {
    std::vector<Ref<GameObject>> next;
    for (const Ref<GameObject>& child : level) {
      if (!child) {
        continue;
      }
      if (child->GetComponent<BoneFollower>()) {
        return child;
      }
      for (const Ref<GameObject>& grandchild : child->Children()) {
        next.push_back(grandchild);
      }
    }
    level = std::move(next);
  }
  return GameObj;
}

void ICharacter::UpdateAllWeapon() {
  for (const std::shared_ptr<AbstractWeapon>& weapon : _weaponList) {
    if (!weapon || !weapon->GetWeaponAttr()) {
      continue;
    }
    if (const auto* group = _weaponGroupAttrDataMap.Find(weapon->GetWeaponAttr()->WeaponGroupId)) {
      weapon->UpdateAttrByWeaponGroupData(*group);
    }
  }
}

}  // namespace velmarsk
