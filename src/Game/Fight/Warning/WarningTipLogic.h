#pragma once

#include <memory>

#include "Core/View/ComponentLogic.h"
#include "Game/Fight/Logic/PauseLogic.h"
#include "Game/Fight/Warning/WarningTipBase.h"

namespace velmarsk {

class WarningTip;

/// Ticks its warning each unpaused frame.
class WarningTipLogic : public LogicOf<WarningTipBase, PauseLogic> {
 public:
  /// Binds the pausable frame update to the view.
  void OnEnabled() override;
  std::shared_ptr<ICharacter> GetCharacter() const override { return nullptr; }
  void SetOwnerTip(std::weak_ptr<WarningTip> tip) { _ownerTip = std::move(tip); }

 protected:
  void OnPauseUpdate() override;

 private:
  std::weak_ptr<WarningTip> _ownerTip;
};

}  // namespace velmarsk
