#include "Engine/App/EngineComponents.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/FadeGroup.h"

namespace velmarsk {

void RegisterEngineComponents() {
  RegisterComponents<FadeGroup>();
}

}  // namespace velmarsk
