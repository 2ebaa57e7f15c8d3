#pragma once

#include <filesystem>
#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The screen in logical units, with (0, 0) at its lower left. The window scales it and adds bars to keep its shape.
inline const Vec2 kScreenSize{1920, 1080};

/// What the game and the program that runs it (the window, the scenario runner, a test) tell each other.
struct Host : Singleton<Host> {
  // Told to the game.
  std::filesystem::path profileFolder;
  /// Of the installed package, as opposed to the game's rules.
  std::string version;
  int versionCode = 0;
  bool isEditor = false;
  bool isDebugBuild = false;
  bool hasFocus = true;

  // Asked of the host.
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
};

}  // namespace velmarsk
