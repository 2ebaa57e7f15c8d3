#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Base/Host.h"

namespace velmarsk {

/// The root of the lobby's scene.
class HomeBase : public ComponentBase {
 protected:
  void OnAwake() override {
    constexpr int kLobbyFrameRate = 30;
    ComponentBase::OnAwake();
    Host::Instance().targetFrameRate = kLobbyFrameRate;
  }

  TEMPLATE_FIELDS(HomeBase, ComponentBase, )
};

}  // namespace velmarsk
