#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Base/Lifetime.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Ref.h"
#include "Game/Fight/Attributes/SkillAttributeData.h"
#include "Game/Fight/Buff/BuffModify.h"
#include "Game/Fight/Buff/EventTrigger.h"
#include "Game/Fight/FightConst.h"

namespace cfg {
struct BattleSkillNew;
}

namespace velmarsk {

class AbstractBullet;
class AbstractWeapon;
class BaseBattleBuff;
class GameObject;
class ICharacterAttr;
class WeaponGroupAttrData;

/// Every weapon in a list, such as those that one change of the weapon slots added or removed.
using WeaponList = std::vector<std::shared_ptr<AbstractWeapon>>;

/// A battle actor: the player's creature or an enemy. It is a plain model, kept by the character system, that holds its
/// attributes, its weapons and battle skills, the view object that shows it, and the kill, recycle and release steps.
/// The kinds fill in the virtual operations; the view's logic moves and animates the object and forwards its contacts
/// here.
///
/// Kept by shared_ptr. Its views and the weapons that hit it hold it by weak_ptr, so that a dead actor goes once the
/// battle lets go of it.
class ICharacter : public Tracked, public std::enable_shared_from_this<ICharacter> {
 public:
  /// No knock-back, empty lists, and a random stream of its own seeded from the battle's.
  ICharacter();
  ~ICharacter() override;

  // The virtual operations. Those that do nothing by default are written out here.

  virtual FightConst::Faction Faction() const = 0;
  /// Binds the view object and clears BeKilled.
  virtual void SetGameObject(Ref<GameObject> obj);
  /// Where hit effects attach: the view object unless a kind knows better.
  virtual Ref<GameObject> GetHitPoint() const;
  /// The first kill step: marks the actor killed and removes all its own weapons.
  virtual void KilledBefore();
  /// The last kill step: recycles. `isActiveKill` is true for a death in combat, false for a removal.
  virtual void KilledDone(bool isActiveKill);
  /// With the battle: destroys the view object instead of pooling it, and marks the actor killed.
  virtual void Release();
  /// Pushes the view object back to the pool under ObjName and marks the actor killed.
  virtual void Recycle();
  /// Each frame, from the character system: drops the weapons whose reach it has left.
  virtual void OnUpdate();
  virtual void DoPlayHitSound(std::string_view soundName) = 0;
  /// Shows the bullet's hit effect on this actor.
  virtual void DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) = 0;
  /// This actor's attack on `target` reached `step`.
  virtual void AttackSuc(const std::shared_ptr<ICharacter>& target, int step) = 0;
  /// A contact attack by another actor; the kind decides whether it hurts.
  virtual void UnderCharacterAttack(const std::shared_ptr<ICharacter>& attacker) = 0;
  /// Counts the bullet's weapon among those that damage this actor, once.
  virtual void UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet);
  /// One bullet's damage by the damage formula.
  virtual void DealDamage(const std::shared_ptr<AbstractBullet>& bullet) = 0;
  /// A fixed amount of damage; enemies show it as a floating number of `tipType`.
  virtual void DealDamage(int amount, FightConst::FightTipType tipType) = 0;
  /// The weapon's area no longer covers this actor.
  virtual void OutWeaponAttackRange(const std::shared_ptr<AbstractWeapon>& /*weapon*/) {}
  /// The actor's body touched (`inSide`) or left another actor.
  virtual void BodyColliderTrigger(const std::shared_ptr<ICharacter>& /*target*/, bool /*inSide*/) {}
  /// Allows or stops the view's movement.
  virtual void StartMove(bool /*start*/) {}
  /// Scripted movement along a direction; a speed of 0 or less ends it.
  virtual void ChangeCustomMoveType(Vec3 /*direction*/, float /*speed*/) {}
  /// Places the actor at once.
  virtual void SetForcePosition(bool /*start*/, Vec3 /*position*/) {}
  /// A held weapon's attack animation of that RoleSkeletalType ended.
  virtual void HoldWeaponAttackComplete(int /*type*/) {}
  /// A buff was added or removed: view feedback.
  virtual void AddBuffSuc(const BaseBattleBuff& /*buff*/) {}
  virtual void RemoveBuffSuc(const BaseBattleBuff& /*buff*/) {}
  /// The crowd-avoidance agent's speed limit.
  virtual void UpdateRvoMaxSpeed(float speed) = 0;
  /// The actor has joined the battle.
  virtual void AddSystemSuc() {}
  virtual void PlayAnimationWithType(FightConst::BattleAnimationTypeEnum /*playType*/,
                                     const std::vector<std::string>& /*aniNames*/) {}
  /// Puts on skins and names the bone that carries the weapons.
  virtual void UserCharacterSkin(const std::vector<std::string>& /*skinNames*/, std::string_view /*boneName*/) {}

  /// Takes the attributes and initialises them: the strategy is bound and the health is full.
  void SetCharacterAttr(std::shared_ptr<ICharacterAttr> attr);
  /// All three kill steps at once, without a death animation.
  void ExecuteKill(bool isActiveKill);
  /// The length of a clip of a skeletal actor; 0 for other actors and for a missing clip.
  float GetAnimationTime(std::string_view aniName) const;
  /// Heals by a share per 10000 of the maximum health, through the recovery attributes; raises BloodUpdate.
  void AddHpWithElement(int elementHpPerValue);
  /// Runs this actor's own triggers that pass their test against `attacker`.
  void CheckBuffTrigger(const std::shared_ptr<ICharacter>& attacker);

  // Buffs. The attributes decide whether a buff is added; these apply what it changes.

  /// Adds a buff of `initLayer` layers cast by `caster`, shaped by the caster's modifiers for that id, unless the
  /// attributes refresh an existing one or keep it out.
  void AddBattleBuff(int buffId, int initLayer, const std::shared_ptr<ICharacter>& caster,
                     const std::vector<BuffModify>& buffModifies);
  /// Adds the buff's modifier: to weapon groups, or to the actor's own attributes.
  void ApplyBattleBuff(const BaseBattleBuff& buff);
  /// Brings what a buff added up to its present layers and figures.
  void SyncBuffContribution(const BaseBattleBuff& buff);
  /// Takes back what ApplyBattleBuff added.
  void RemoveSkillDataByBuff(const BaseBattleBuff& buff);
  /// Bleeds once, sets the buff's state bits and refreshes the speed.
  void AddSpecialTypeBuff(const BaseBattleBuff& buff);
  void RemoveSpecialTypeBuff(const BaseBattleBuff& buff);
  /// Drops the buff, takes its modifier back, refreshes the speed and tells the view.
  void RemoveBattleBuff(const BaseBattleBuff& buff);
  /// A new movement speed reaches the crowd-avoidance agent.
  void UpdateAttrToRefresh(const SkillAttributeData& data);

  // The weapons that currently damage this actor, each once.

  bool IsSameDamageWeapon(const std::shared_ptr<AbstractWeapon>& weapon) const;
  /// While the view object exists.
  void CleanDmgWeapons(const std::shared_ptr<AbstractWeapon>& weapon);
  void AddBeAttackWeapon(const std::shared_ptr<AbstractWeapon>& weapon);
  /// Each listed weapon stops its lasting effect on this actor; then the list is empty. Between the kill steps.
  void CleanAllDmgWeapons();
  /// Drops the listed weapons whose reach this actor has left.
  void CheckWeaponDistance();
  /// Recycles every own weapon and takes it out of the weapon system. The slots stay as they are.
  void RemoveSelfWeapon();

  // Weapon slots and battle skills.

  /// Removes the skill's weapons, changes attributes, weapon groups and buff modifiers, and adds its weapons. Refused,
  /// with false, when the skill adds weapons and the five slots are taken.
  bool AddBattleSkill(const cfg::BattleSkillNew& skill);
  /// A weapon set off by a trigger, a bullet or a boss action, at `triggerPos`, aimed past `triggerTarget`. It takes no
  /// slot. With `fireNow` a weapon that fires on triggers searches and fires at once. Null when no weapon was made.
  std::shared_ptr<AbstractWeapon> TriggerWeapon(int weaponId, Vec3 triggerPos,
                                                const std::shared_ptr<ICharacter>& triggerTarget, bool fireNow);
  /// Makes a weapon of this actor at `worldPosition`, under `parent` when one is given, and registers it.
  std::shared_ptr<AbstractWeapon> AddWeaponByWeaponId(int weaponId, Vec3 worldPosition, const Ref<GameObject>& parent);
  /// Merges the weapon in `slot` with another slot's weapon of the same id into what they upgrade to.
  void MergeWeapon(int weaponId, int slot);
  /// Five slots are taken.
  bool IsFullWeapon() const;
  /// The lowest free slot, from 1.
  int GetWeaponMinEmptyPos() const;
  /// The weapon bone's follower among the view's children, else the view object.
  Ref<GameObject> GetWeaponParent() const;
  /// Every weapon whose group has modifiers takes them again.
  void UpdateAllWeapon();
  /// A weapon whose life is over leaves the actor, its slot and the weapon system, so that nothing recycles it again.
  void RemoveExpiredWeapon(const std::shared_ptr<AbstractWeapon>& weapon);

  // Accessors.

  const std::shared_ptr<ICharacterAttr>& GetCharacterAttr() const { return Attribute; }
  const Ref<GameObject>& GetGameObject() const { return GameObj; }
  const OrderedMap<int, std::shared_ptr<AbstractWeapon>>& GetWeaponMap() const { return _weaponMap; }
  const std::vector<const cfg::BattleSkillNew*>& GetSkills() const { return _battleSkills; }
  /// Null when no skill has named the group.
  std::shared_ptr<WeaponGroupAttrData> GetWeaponGroupAttrData(int groupId) const;
  /// The view has started and is bound to this actor; target searches skip actors that are not ready.
  bool IsReadyGameObj() const { return _isReadyGameObj; }
  void SetReadyGameObj(bool ready) { _isReadyGameObj = ready; }
  std::vector<EventTrigger>& EventTriggerList() { return _eventTriggerList; }
  /// That of the attributes. Throws without attributes.
  SkillAttributeMap& AttributeDataMap() const;

  /// The pool key of the view object: its template's path.
  std::string ObjName;
  /// A bullet whose area holds the actor pulls it this fast towards itself; 0 for no pull.
  int PullSpeed = 0;
  /// Unit vector towards the pulling bullet.
  Vec3 PullDirection{0};
  /// For the actor's own draws, such as its drops.
  velmarsk::Random RandomSys;
  std::shared_ptr<ICharacterAttr> Attribute;
  Ref<GameObject> GameObj;
  /// From the first kill step, a recycle or a release, until a view object is bound again or the role revives.
  bool BeKilled = false;
  /// Buff modifiers that battle skills gave, by buff id; handed to the buffs this actor casts.
  OrderedMap<int, std::vector<BuffModify>> BuffModifyMap;

 protected:
  /// Slot weapons and the weapons that triggers and boss actions made.
  WeaponList _weaponList;
  /// The role's slots, from 1.
  OrderedMap<int, std::shared_ptr<AbstractWeapon>> _weaponMap;
  /// In the order taken. Rows of TbBattleSkillNew, which the tables own.
  std::vector<const cfg::BattleSkillNew*> _battleSkills;
  /// Shared with the weapons of each group, which alias its triggers.
  OrderedMap<int, std::shared_ptr<WeaponGroupAttrData>> _weaponGroupAttrDataMap;
  std::vector<EventTrigger> _eventTriggerList;
  /// Weapons that hit this actor. Weak: a weapon belongs to its owner.
  std::vector<std::weak_ptr<AbstractWeapon>> _curDmgWeapons;
  // Reused by each change of the slots, and handed on with its event.
  WeaponList _newTempWeaponList;
  WeaponList _oldTempWeaponList;

 private:
  bool DelWeaponByBattleSkill(const cfg::BattleSkillNew& skill);
  /// Ends the weapon's endless projectiles, recycles it and takes it out of the list and the weapon system.
  std::shared_ptr<AbstractWeapon> RemoveWeapon(const std::shared_ptr<AbstractWeapon>& weapon);
  bool AddWeaponByBattleSkill(const cfg::BattleSkillNew& skill);
  void UpdateCharacterAttribute(const cfg::BattleSkillNew& skill);
  void UpdateWeaponGroupAttribute(const cfg::BattleSkillNew& skill);
  void UpdateBuffModify(const cfg::BattleSkillNew& skill);
  /// For a skill that adds no weapon: the weapons of its group, or all of them, take their group's modifiers again.
  void UpdateCurWeaponBySkill(const cfg::BattleSkillNew& skill);

  bool _isReadyGameObj = false;
  /// What each buff, by id, added to this actor's own modifiers, so that its removal takes back exactly that, however
  /// often it applied.
  OrderedMap<int, SkillAttributeData> _buffAddedAttr;
  /// What each weapon-group buff, by id, added to which group.
  OrderedMap<int, std::vector<std::pair<int, SkillAttributeData>>> _buffAddedGroupAttr;
};

}  // namespace velmarsk
