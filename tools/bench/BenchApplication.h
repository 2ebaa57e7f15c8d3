#pragma once

#include "Engine/App/Application.h"
#include "Engine/Base/Files.h"

namespace velmarsk {

/// A running application for a benchmark: seeded, on a virtual clock and with an empty profile. It loads the built
/// pack, or the one that the environment variable VELMARSK_CONTENT names.
struct BenchApplication {
  BenchApplication();

  TemporaryFolder profile;
  Application application;
};

}  // namespace velmarsk
