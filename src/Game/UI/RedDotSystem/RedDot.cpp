#include "Game/UI/RedDotSystem/RedDot.h"

#include "Game/UI/RedDotSystem/RedDotManager.h"

namespace velmarsk {

void RedDot::WhenStarted() {
  if (!target) {
    Log::Error("请设置{}的target！", key);
  }
  RedDotManager::Instance().RegisterRedDot(key, this);
}

void RedDot::SetActive(bool active) {
  if (std::exchange(_isActive, active) != active && target) {
    target->SetActive(active);
  }
}

// The component stays on afterwards: lists grow by copying their first cell, and each copy needs a key of its own.
void RedDot4Prefab::WhenWoken() {
  const Ref<RedDot> redDot = Object().GetOrAddComponent<RedDot>();
  redDot->key = key + std::to_string(Object().InstanceId());
  redDot->InterceptorType = interceptorType;
  redDot->target = target;

  RedDotManager& manager = RedDotManager::Instance();
  manager.CreateMap({parentKey, {redDot->key}});
  manager.RegisterRedDot(redDot->key, redDot);
}

}  // namespace velmarsk
