#pragma once

#include "Game/Platforms/IPlatform.h"

namespace velmarsk {

/// The editor, which has no device to ask.
class PlatformDev : public IPlatform {
 public:
  void Init() override { FillEndpoints(); }
  std::string PlatformSID() const override { return "DEV"; }
  std::string DefaultLanguage() const override { return "en"; }
  std::string GetPFConfigKey() const override { return "A_GP"; }
};

}  // namespace velmarsk
