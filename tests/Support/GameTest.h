#pragma once

#include "Support/EngineTest.h"

namespace velmarsk {

/// An EngineTest with the framework started, as the login scene would: views, frame driver, tables, English texts and
/// the window manager. It loads no player and enters no scene.
class GameTest : public EngineTest {
 protected:
  /// Call it after any AddTable or AddContent, and again after a Restart.
  static void StartFramework();
};

}  // namespace velmarsk
