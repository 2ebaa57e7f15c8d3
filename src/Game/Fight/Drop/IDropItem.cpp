/*
 * Ties a pickup to its object, collider, view and logic, and hands the object back at the end.
 * SetGameObject has to come first, since the collider switch, AddUpdate and the flight work on
 * what it finds and do nothing without it.
 */
#include "Game/Fight/Drop/IDropItem.h"

#include "Core/Pool/PoolManager.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Physics/Colliders.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Effect/EffectManager.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementBase.h"
#include "Game/Fight/Drop/DropElementLogic.h"
#include "Game/Fight/FightManager.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {

void IDropItem::PlayEffect() {
  const cfg::BattleLevelEleMent* row = ElementData();
  if (!row || row->Effect.empty()) {
    return;
  }
  // The effect hangs on the role and not on the drop, whose object is already back in its pool
  // when the flight logic calls this.
  const std::shared_ptr<IRole> role = Character();
  EffectManager::Instance().PlayEffect({.AniResType = AniResType::Particle,
                                        .Path = "Prefab/Fight/Effect/" + row->Effect,
                                        .Position = Vec3(0),
                                        .Parent = role ? role->GetGameObject() : nullptr});
}

void IDropItem::SetGameObject(Ref<GameObject> obj) {
  _gameObject = obj;
  if (!obj) {
    return;
  }
  _collider2D = obj->GetComponent<CircleCollider>();
  // A pooled object can come back with the collider that its last flight switched off.
  SetCollierEnable(true);
  _dropElementBase = obj->GetComponent<DropElementBase>();
  if (!_dropElementBase) {
    _dropElementBase = obj->AddComponent<DropElementBase>();
  }
  DropLogic = _dropElementBase ? _dropElementBase->UILogic<DropElementLogic>() : nullptr;
  if (DropLogic) {
    // shared_from_this throws unless a shared_ptr already owns the item, so an item must not bind
    // its object in its constructor.
    DropLogic->SetOwner(shared_from_this());
  }
}

void IDropItem::SetCollierEnable(bool enabled) {
  if (_collider2D) {
    _collider2D->SetEnabled(enabled);
  }
}

void IDropItem::AddUpdate() {
  if (!_dropElementBase || !DropLogic) {
    return;
  }
  _dropElementBase->SetOnUpdateAction({&*DropLogic, &PauseLogic::OnUpdate});
  _dropElementBase->SetOnFixedUpdateAction({&*DropLogic, &PauseLogic::OnFixedUpdate});
}

std::shared_ptr<IRole> IDropItem::Character() const {
  return FightManager::Instance().GetMainRole();
}

void IDropItem::Recycle() {
  if (_gameObject) {
    PoolManager::Instance().Push(ObjName, _gameObject);
  }
  _elementData = nullptr;
  IsHasOwner = false;
}

void IDropItem::Release() {
  if (_gameObject) {
    _gameObject->Destroy();
  }
  _elementData = nullptr;
  IsHasOwner = false;
}

const cfg::BattleLevelEleMent* IDropItem::ElementData() {
  if (!_elementData) {
    // PlayEffect runs after CollectDone has recycled the item and cleared the row, so the lookup
    // has to work again from SpecId.
    _elementData = Tables().TbBattleLevelEleMent.GetOrDefault(SpecId);
  }
  return _elementData;
}

}  // namespace velmarsk
