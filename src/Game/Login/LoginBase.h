#pragma once

#include "Core/View/ComponentBase.h"
#include "Engine/Base/Host.h"

namespace velmarsk {

/// The root of the login scene, with its two backgrounds.
class LoginBase : public ComponentBase {
 public:
  /// 1 shows the first, anything else the second.
  void SetBg(int number) const {
    Bg1->SetActive(number == 1);
    Bg2->SetActive(number != 1);
  }

  Ref<GameObject> Bg1;
  Ref<GameObject> Bg2;

 protected:
  void OnAwake() override {
    constexpr int kLoginFrameRate = 30;
    ComponentBase::OnAwake();
    Host::Instance().targetFrameRate = kLoginFrameRate;
  }

  TEMPLATE_FIELDS(LoginBase, ComponentBase, Bg1, Bg2)
};

}  // namespace velmarsk
