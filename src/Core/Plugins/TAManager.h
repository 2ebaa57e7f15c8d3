#pragma once

#include "Core/MonoSingleton.h"

namespace velmarsk {

/// Starts the analytics service, once a run. TaTool writes to it.
class TAManager : public MonoSingleton<TAManager> {
 public:
  static bool IsTAInited();

  /// Does nothing in the editor.
  static void InitTA();

 protected:
  void WhenStarted() override;

  TEMPLATE_FIELDS(TAManager, MonoSingleton<TAManager>, )
};

}  // namespace velmarsk
