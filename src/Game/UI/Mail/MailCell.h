#pragma once

#include <cstdint>

#include "Game/Data/ServerDataDefine.h"
#include "Game/UI/Mail/MailCellBase.h"

namespace velmarsk {

/// Shows one mail in the list, and opens it on a tap. The row hides itself once the mail has expired.
class MailCell : public LogicOf<MailCellBase> {
 public:
  void OnBase() override;
  void OnEnabled() override;

  void Init(const TMailData& mail);
  void OnOpenClick();
  /// Once a second, against the server's clock.
  void UpdateTime();

  const TMailData& Data() const { return _data; }

 private:
  void ShowRead(bool isRead) const;

  TMailData _data;
  /// Unix seconds; 0 before Init.
  int64_t _expirationDate = 0;
};

}  // namespace velmarsk
