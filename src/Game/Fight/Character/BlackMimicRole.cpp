/*
 * Models a player role under attack, joining its attributes to the role logic on its scene object.
 * Blows from bullets, plain damage and other characters each settle the health in their own way,
 * then meet in UnderAttackCommonOperation, which flashes the screen, announces the health, plays
 * the hit state and checks for death. Revival, driven by an event, restores the health. The logic
 * may be absent, so calls to it are guarded.
 */
#include "Game/Fight/Character/BlackMimicRole.h"

#include <algorithm>
#include <vector>

#include "Core/Event/EventCenter.h"
#include "Game/Fight/Attributes/BulletAttr.h"
#include "Game/Fight/Attributes/RoleAttr.h"
#include "Game/Fight/Bullet/AbstractBullet.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Mimic/MimicModelBase.h"
#include "Game/Fight/Mimic/MimicRoleLogic.h"
#include "Game/Fight/Role/RoleLogic.h"
#include "Game/Fight/Role/RoleModelBase.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"

namespace velmarsk {
namespace {

constexpr float kHurtFlashSeconds = 0.2f;

}  // namespace

// The handler points at this object, so it has to be removed before the role goes; Recycle and
// Release both do that.
BlackMimicRole::BlackMimicRole() {
  EventCenter::Instance().On(EventId::RevivalRole, {this, &BlackMimicRole::Revival});
}

void BlackMimicRole::SetGameObject(Ref<GameObject> obj) {
  ICharacter::SetGameObject(obj);
  // Cleared first, so that an empty object or one without a role view does not leave the former
  // logic in use.
  _curRoleLogic = nullptr;
  if (!GameObj) {
    return;
  }
  const Ref<RoleModelBase> view = GameObj->GetComponent<RoleModelBase>();
  _curRoleLogic = view ? view->UILogic<RoleLogic>() : nullptr;
  if (!_curRoleLogic) {
    return;
  }
  // The legs are optional: without the leg view or its logic the role is still bound below.
  if (FightManager::Instance().IsNeedLegRole()) {
    if (const Ref<MimicModelBase> legs = GameObj->GetComponent<MimicModelBase>()) {
      if (const Ref<MimicRoleLogic> legLogic = legs->UILogic<MimicRoleLogic>()) {
        _curRoleLogic->SetMimicLeg(legLogic);
      }
    }
  }
  // shared_from_this needs a shared_ptr to own the role already, so this binding could not be done
  // in the constructor.
  _curRoleLogic->SetRole(std::static_pointer_cast<IRole>(shared_from_this()));
  _curRoleLogic->AddRvoObstacle();
}

void BlackMimicRole::Recycle() {
  ICharacter::Recycle();
  EventCenter::Instance().Off(EventId::RevivalRole, {this, &BlackMimicRole::Revival});
}

void BlackMimicRole::Release() {
  ICharacter::Release();
  EventCenter::Instance().Off(EventId::RevivalRole, {this, &BlackMimicRole::Revival});
}

void BlackMimicRole::UnderWeaponAttack(const std::shared_ptr<AbstractBullet>& bullet) {
  ICharacter::UnderWeaponAttack(bullet);
  DoShowHitEffect(bullet);
}

void BlackMimicRole::DoShowHitEffect(const std::shared_ptr<AbstractBullet>& bullet) {
  if (bullet && bullet->BulletAttribute && _curRoleLogic) {
    _curRoleLogic->ShowHitEffect(bullet->BulletAttribute->HitAssetType, bullet->BulletAttribute->AnimationHitEffect);
  }
}

// A role already at 0 health ignores bullets altogether. A bullet without a weapon deals 0 damage
// but still causes the flash and the hit state.
void BlackMimicRole::DealDamage(const std::shared_ptr<AbstractBullet>& bullet) {
  if (!bullet || !Attribute || Attribute->NowHp <= 0) {
    return;
  }
  const std::shared_ptr<AbstractWeapon> weapon = bullet->OwnerWeapon;
  // Runs before the attack value is worked out and before health is lost.
  if (weapon) {
    weapon->CheckBuffTrigger(shared_from_this());
  }
  // Hits on the role never roll a critical; a reduction larger than the hit does not heal.
  const int value = weapon ? std::max(0, Attribute->GetWeaponAttackValue(*weapon, false)) : 0;
  // With 30 health left, a hit of 50 leaves 0, not -20.
  Attribute->NowHp = std::max(0, Attribute->NowHp - value);
  UnderAttackCommonOperation(value);
}

// Health is not written here: CalDmgValue receives the damage, and the common steps then read
// NowHp.
void BlackMimicRole::DealDamage(int dmg, FightConst::FightTipType /*tipType*/) {
  if (!Attribute) {
    return;
  }
  Attribute->CalDmgValue(dmg);
  UnderAttackCommonOperation(dmg);
}

void BlackMimicRole::UnderCharacterAttack(const std::shared_ptr<ICharacter>& attacker) {
  if (!Attribute || !attacker) {
    return;
  }
  const int taken = Attribute->CalDmgValue(*attacker);
  UnderAttackCommonOperation(taken);
}

// Only step 1 is passed on to the role logic; other steps have no effect here.
void BlackMimicRole::AttackSuc(const std::shared_ptr<ICharacter>& /*target*/, int step) {
  if (step == 1 && _curRoleLogic) {
    _curRoleLogic->PreAttackSucEnd();
  }
}

void BlackMimicRole::UserCharacterSkin(const std::vector<std::string>& skinNames, std::string_view boneName) {
  if (_curRoleLogic) {
    _curRoleLogic->UserRoleSkin(skinNames);
    _curRoleLogic->UserRoleWeaponBone(boneName);
  }
}

// Health is filled first, so the event can send the same number as current and maximum: 100 of 100
// for a base maximum of 100.
void BlackMimicRole::Revival() {
  if (!Attribute) {
    return;
  }
  FightManager& fight = FightManager::Instance();
  Attribute->NowHp = Attribute->GetBaseMaxHp();
  fight.DealDamage(FightConst::CharacterType::Minion, 10000);
  fight.DealDamage(FightConst::CharacterType::Elite, 10000);
  EventCenter::Instance().Emit<std::vector<int>>(EventId::BloodUpdate, {Attribute->NowHp, Attribute->NowHp});
  // CheckDie returns at once while this is set, so it must be cleared for the role to be able to
  // die again.
  BeKilled = false;
  if (_curRoleLogic) {
    _curRoleLogic->PlayIdle();
  }
}

// Callers must have checked Attribute, which is used here without a test, and must have settled
// the health already.
void BlackMimicRole::UnderAttackCommonOperation(int /*attackDamage*/) {
  FightManager& fight = FightManager::Instance();
  fight.FlashScreenRound(kHurtFlashSeconds);
  // Shown health is never below 0.
  EventCenter::Instance().Emit<std::vector<int>>(EventId::BloodUpdate,
                                                 {std::max(0, Attribute->NowHp), Attribute->GetBaseMaxHp()});
  if (_curRoleLogic) {
    _curRoleLogic->PlayHitState();
  }
  // Comes last, so the health bar's event and the hit state precede the death animation.
  CheckDie();
}

void BlackMimicRole::CheckDie() {
  // Once a loss is under way, further blows change nothing.
  if (BeKilled || !Attribute || Attribute->NowHp > 0 || FightManager::Instance().IsDied) {
    return;
  }
  // Sound, effect and death animation are started before the fight is told to wind down.
  DoPlayKilledSound();
  DoShowKilledEffect();
  if (_curRoleLogic) {
    _curRoleLogic->PlayDied();
  }
  FightManager::Instance().PreExitFight();
}

}  // namespace velmarsk
