#pragma once

#include "Engine/Scene/Component.h"

namespace velmarsk {

/// Makes a background cover its parent without changing its shape: at the start, and again on the Q key.
class AdaptiveImageBackground : public Component {
 protected:
  void WhenStarted() override { Cover(); }

 private:
  void Update() override;
  void Cover() const;

  TEMPLATE_FIELDS(AdaptiveImageBackground, Component, )
};

}  // namespace velmarsk
