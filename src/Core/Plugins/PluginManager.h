#pragma once

#include "Core/MonoSingleton.h"

namespace velmarsk {

/// Reads the advertising id and starts the social and crash services, once a run.
class PluginManager : public MonoSingleton<PluginManager> {
 public:
  void InitPlugin();
  /// Hears from the social service when its own screens cover the game, and when they are gone.
  void OnHideGame(bool isGameShown);

 protected:
  void WhenStarted() override;

 private:
  void InitGAID();
  void InitSocialSdk();
  void InitSocialSdkCallback();
  void InitCrashReporting();

  TEMPLATE_FIELDS(PluginManager, MonoSingleton<PluginManager>, )
};

}  // namespace velmarsk
