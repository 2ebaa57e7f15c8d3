/*
 * Obtains the HUD, from the pool or else from its template, and keeps its logic so that the run's
 * numbers can be passed on. The forwarding methods test _carUI first, so a HUD that could not be
 * had costs the display but does not stop the caller. LoadUI, which Initialize calls, has to run
 * before anything can show.
 */
#include "Game/Car/UI/CarUISystem.h"

#include "Core/Load/LoadManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/Scene/Template.h"
#include "Game/Car/UI/CarUILogic.h"

namespace velmarsk {

CarUISystem::CarUISystem(CarManager& manager, Ref<GameObject> canvas)
    : AbstractCarSystem(manager), _uiLayerTransform(canvas && canvas->ChildCount() > 0 ? canvas->Child(0) : nullptr) {}

void CarUISystem::Initialize() {
  LoadUI();
}

void CarUISystem::LoadUI() {
  Ref<GameObject> hud = PoolManager::Instance().Get(kHudPath);
  if (!hud) {
    const AssetPtr<Template> source = LoadManager::Instance().Load<Template>(kHudPath, kCached);
    hud = source ? Instantiate(source) : nullptr;
  }
  if (!hud) {
    return;
  }
  // The layer is empty when the canvas is missing or has no children; the HUD is then still used,
  // under whatever parent it came with.
  if (_uiLayerTransform) {
    hud->SetParent(_uiLayerTransform);
  }
  const Ref<CarUIBase> view = hud->GetComponent<CarUIBase>();
  _carUI = view ? view->UILogic<CarUILogic>() : nullptr;
}

void CarUISystem::SetSpeed(float speed) const {
  if (_carUI) {
    _carUI->SetSpeed(speed);
  }
}

void CarUISystem::SetFuel(float ratio) const {
  if (_carUI) {
    _carUI->SetFuel(ratio);
  }
}

void CarUISystem::SetBoostFuel(float ratio) const {
  if (_carUI) {
    _carUI->SetBoostFuel(ratio);
  }
}

void CarUISystem::UpdateCarNumerical(int value) const {
  if (_carUI) {
    _carUI->UpdateCarNumerical(value);
  }
}

void CarUISystem::DoShowBoosterOverTip() const {
  if (_carUI) {
    _carUI->DoShowBoosterOverTip();
  }
}

void CarUISystem::DoShowFuelOverTip() const {
  if (_carUI) {
    _carUI->DoShowFuelOverTip();
  }
}

void CarUISystem::PlayEndVideo() const {
  if (_carUI) {
    _carUI->PlayEndVideo();
  }
}

void CarUISystem::SetCarLoadCompleteUI(const CarModelData* data) const {
  if (_carUI) {
    _carUI->SetCarLoadCompleteUI(data);
  }
}

}  // namespace velmarsk
