#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

/// The view of the two frames that windows open in, the pop-up one and the full-screen one.
class UIFrameBGBase : public ComponentBase {
 public:
  void SetBgBlackActive(bool active) const {
    if (BgBlack) {
      BgBlack->SetActive(active);
    }
  }

  virtual void OnBgBlackClick() { BgBlackClicked(); }
  virtual void OnButtonBackClick() { ButtonBackClicked(); }

  OptionalRef<GameObject> BgBlack;
  Ref<GameObject> UIContent;
  Action BgBlackClicked;
  Action ButtonBackClicked;

  TEMPLATE_FIELDS(UIFrameBGBase, ComponentBase, BgBlack, UIContent, OnBgBlackClick, OnButtonBackClick)
};

}  // namespace velmarsk
