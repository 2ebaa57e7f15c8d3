#pragma once

#include "Game/UI/Mail/MainUIMailBtnBase.h"

namespace velmarsk {

/// Opens the mailbox, and shows whether a mail holds a reward to claim.
class MainUIMailBtn : public LogicOf<MainUIMailBtnBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateRedPoint() const;
  void OnClick() const;
};

}  // namespace velmarsk
