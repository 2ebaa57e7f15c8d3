/*
 * Turns a row id into a pickup that is ready to be collected. The row's Trigger picks the class,
 * Make builds the item, and InitItemGameObject takes its object from the pool or copies the
 * template; SetGameObject then ties item and view together. A missing row or object ends in null,
 * so the result has to be tested.
 */
#include "Game/Fight/Drop/DropElementFactory.h"

#include "Core/Event/EventCenter.h"
#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Data/Rows/BattleLevels.h"
#include "Engine/Base/Registry.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/Drop/DropItems.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightConst.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

constexpr std::string_view kElementFolder = "Prefab/Fight/Element/";

// The item has to live in a shared_ptr before SetGameObject, which calls shared_from_this for the
// view's logic. ObjName is the key under which Recycle pools the object later, so it has to equal
// the path that InitItemGameObject asks the pool for.
template <class Item>
std::shared_ptr<IDropItem> Make(IDropElementFactory& factory, const cfg::BattleLevelEleMent& row, Vec3 position) {
  auto item = std::make_shared<Item>();
  item->SpecId = row.Id;
  item->ObjName = std::string(kElementFolder) + row.Icon;
  const Ref<GameObject> obj = factory.InitItemGameObject(row.Id, position);
  if (!obj) {
    return nullptr;
  }
  item->SetGameObject(obj);
  return item;
}

}  // namespace

IDropElementFactory& Factory::GetDropElementFactory() {
  return Registry::Get<DropElementFactory>();
}

std::shared_ptr<IDropItem> DropElementFactory::CreateDropItem(int specId, Vec3 spawnPosition) {
  if (specId <= 0) {
    return nullptr;
  }
  const cfg::BattleLevelEleMent* row = Tables().TbBattleLevelEleMent.GetOrDefault(specId);
  if (!row) {
    return nullptr;
  }
  std::shared_ptr<IDropItem> item;
  // Set by the kinds that are announced with InitGuideDropItem. The event waits until after the
  // switch, because it carries the object that Make has bound to the item.
  bool guided = false;
  switch (static_cast<FightConst::DropElementType>(row->Trigger)) {
    case FightConst::DropElementType::None:
      item = Make<OutFightBagItem>(*this, *row, spawnPosition);
      break;
    case FightConst::DropElementType::DmgAll:
      item = Make<DmgItem>(*this, *row, spawnPosition);
      break;
    case FightConst::DropElementType::Magnet:
      item = Make<MagnetItem>(*this, *row, spawnPosition);
      break;
    case FightConst::DropElementType::CurePerHp:
      item = Make<HpItem>(*this, *row, spawnPosition);
      break;
    case FightConst::DropElementType::GetSKill:
      item = Make<GetSkillItem>(*this, *row, spawnPosition);
      guided = true;
      break;
    case FightConst::DropElementType::GetGold:
      item = Make<GoldItem>(*this, *row, spawnPosition);
      break;
    case FightConst::DropElementType::SlotMachine:
      item = Make<SlotItem>(*this, *row, spawnPosition);
      guided = true;
      break;
    default:
      return nullptr;
  }
  if (item && guided) {
    EventCenter::Instance().Emit<Ref<GameObject>>(EventId::InitGuideDropItem, item->GetGameObject());
  }
  return item;
}

Ref<GameObject> DropElementFactory::InitItemGameObject(int specId, Vec3 position) {
  const cfg::BattleLevelEleMent* row = Tables().TbBattleLevelEleMent.GetOrDefault(specId);
  if (!row) {
    return nullptr;
  }
  const std::string path = std::string(kElementFolder) + row->Icon;
  Ref<GameObject> obj = PoolManager::Instance().Get(path);
  if (!obj) {
    // A missing template is logged by the load and gives no drop.
    if (const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached)) {
      obj = Instantiate(source);
    }
  }
  if (obj) {
    // Needed for pooled objects as much as for new ones, as a pooled one may still stand where its
    // last drop was collected.
    obj->SetPosition(position);
  }
  return obj;
}

std::shared_ptr<IDropItem> DropElementFactory::CreateExpItem(int /*specId*/, Vec3 /*spawnPosition*/) {
  return nullptr;
}

}  // namespace velmarsk
