#pragma once

#include <cstdint>

#include "Game/Data/ServerDataDefine.h"
#include "Game/UI/Mail/MailDetailBase.h"

namespace velmarsk {

/// Shows an opened mail and claims its reward. The panel hides itself once the mail has expired.
class MailDetail : public LogicOf<MailDetailBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;

  void Init(const TMailData& mail);
  void OnClaimClick();
  /// Once a second, against the server's clock.
  void UpdateTime();

  const TMailData& Data() const { return _data; }

 private:
  void Hide() const;

  TMailData _data;
  /// Unix seconds; 0 before Init.
  int64_t _expirationDate = 0;
};

}  // namespace velmarsk
