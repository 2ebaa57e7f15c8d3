#pragma once

#include "Core/View/PrefabBase.h"
#include "Engine/Scene/ComponentType.h"

namespace velmarsk {

/// Makes a view usable in templates and pairs it with its logic. A view without one only needs RegisterComponents.
template <class TView, std::derived_from<ComponentLogic> TLogic>
void RegisterView(std::string_view name = BareTypeName<TView>()) {
  static_assert(std::derived_from<TView, typename TLogic::ViewType>, "the logic is written for another view");
  ComponentType::Register<TView>(name);
  PrefabBase::Add(typeid(TView), []() -> std::unique_ptr<ComponentLogic> { return std::make_unique<TLogic>(); });
}

}  // namespace velmarsk
