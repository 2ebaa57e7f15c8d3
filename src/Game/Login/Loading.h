#pragma once

#include "Game/Login/LoadingBase.h"

namespace velmarsk {

/// Shows which version is starting, and how far it has got.
class Loading : public LogicOf<LoadingBase> {
 public:
  void OnAwake() override;
  void SetProgress(float percent) const { _view->SetProgress(percent); }
};

}  // namespace velmarsk
