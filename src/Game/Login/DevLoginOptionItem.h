#pragma once

#include "Game/Login/DevLoginOptionItemBase.h"

namespace velmarsk {

struct HostOption;

/// A host's button: a tap chooses that host.
class DevLoginOptionItem : public LogicOf<DevLoginOptionItemBase> {
 public:
  void OnBase() override;

  const HostOption* Data() const { return _host; }
  /// Also writes the label.
  void SetData(const HostOption& host);

 private:
  void OnClick() const;

  const HostOption* _host = nullptr;
};

}  // namespace velmarsk
