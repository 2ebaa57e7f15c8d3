#pragma once

#include "Engine/App/Application.h"
#include "Engine/Base/Files.h"

namespace velmarsk {

/// A running application for a benchmark: seeded, on a virtual clock and with an empty profile. It loads the built
/// pack, or the one that the environment variable VELMARSK_CONTENT names.
struct BenchApplication {
  BenchApplication();

  /// Starts what a battle or a car run needs of the game, as the login scene does: the installed game, the start hooks,
  /// the frame lists, the tables, the English texts and the window manager.
  static void StartGame();
  /// The built pack, or the one that VELMARSK_CONTENT names.
  static const char* ContentFolder();

  TemporaryFolder profile;
  Application application;
};

}  // namespace velmarsk
