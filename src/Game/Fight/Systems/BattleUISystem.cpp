/*
 * Loads the battle's UI prefabs, parents them to one of two canvases and passes effects on to the
 * loaded battle screen. Everything placed goes through Take, which reuses a pooled object before
 * it loads a template. LoadMainUI has to succeed before the flashes and the weapon range have a
 * receiver; until then those calls do nothing.
 */
#include "Game/Fight/Systems/BattleUISystem.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Template.h"
#include "Game/Fight/FightConst.h"
#include "Game/UI/BattleMain/BattleMain.h"
#include "Game/UI/BattleMain/FightTips.h"

namespace velmarsk {

BattleUISystem::BattleUISystem(FightManager& manager, Ref<GameObject> screenCanvas, Ref<GameObject> worldCanvas)
    : IFightSystem(manager), _uiWorldSpaceCanvasNode(worldCanvas) {
  // A canvas without children leaves the layer empty, and the screen is then parented to an empty
  // reference.
  if (screenCanvas && screenCanvas->ChildCount() > 0) {
    _uiLayerTransform = screenCanvas->Child(0);
  }
}

void BattleUISystem::Initialize() {
  LoadMainUI();
}

Ref<GameObject> BattleUISystem::Take(std::string_view path, Ref<GameObject> parent) {
  Ref<GameObject> object = PoolManager::Instance().Get(path);
  if (!object) {
    // Reached only when the pool has nothing under this path. A template that fails to load gives
    // null, which callers must check before using the result.
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(path, kCached);
    if (!source) {
      return nullptr;
    }
    object = Instantiate(source);
  }
  object->SetParent(parent, Keep::Local);
  return object;
}

void BattleUISystem::LoadMainUI() {
  const Ref<GameObject> screen = Take(kMainUIPath, _uiLayerTransform);
  if (!screen) {
    return;
  }
  if (const Ref<BattleMainBase> view = screen->GetComponent<BattleMainBase>()) {
    _battleMainUI = view->UILogic<BattleMain>();
  }
}

void BattleUISystem::LoadJoystick() {
  Take(kJoystickPath, _uiLayerTransform);
}

void BattleUISystem::ShowFightTips(int number, int type, Vec3 position) {
  const Ref<GameObject> tip = Take(kFightTipPath, _uiWorldSpaceCanvasNode);
  if (!tip) {
    return;
  }
  // Set after Take has parented the tip, so the parent change cannot move it off the requested
  // point.
  tip->SetPosition(position);
  const Ref<FightTipBase> view = tip->GetComponent<FightTipBase>();
  const Ref<FightTips> logic = view ? view->UILogic<FightTips>() : nullptr;
  if (!logic) {
    return;
  }
  // The same path under which Take asks the pool for a tip.
  logic->ObjName = std::string(kFightTipPath);
  switch (static_cast<FightConst::FightTipType>(type)) {
    case FightConst::FightTipType::Cure:
      logic->ShowCureTip(number);
      break;
    case FightConst::FightTipType::Critical:
      logic->ShowCriticalTip(number);
      break;
    case FightConst::FightTipType::DeBuff:
      logic->ShowDeBuffTip(number);
      break;
    // Any other type, including a number that names no enumerator, is shown as plain damage.
    default:
      logic->ShowDmgTip(number);
      break;
  }
}

void BattleUISystem::FlashScreen(float duration, float maxAlpha) {
  if (_battleMainUI) {
    _battleMainUI->FlashScreen(duration, maxAlpha);
  }
}

void BattleUISystem::FlashScreenRound(float duration) {
  if (_battleMainUI) {
    _battleMainUI->FlashScreenRound(duration);
  }
}

void BattleUISystem::ShowWeaponRange(int range) {
  if (_battleMainUI) {
    _battleMainUI->ShowWeaponRange(range);
  }
}

}  // namespace velmarsk
