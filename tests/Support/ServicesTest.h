#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Services/Sandbox/Sandbox.h"
#include "Support/GameTest.h"

namespace velmarsk {

/// A GameTest with the player loaded and the device services running in their sandbox.
class ServicesTest : public GameTest {
 protected:
  using Fault = Sandbox::Fault;

  /// Call it after any AddTable or SetFault, and again after a Restart.
  void StartServices();

  /// Through the pointer and the hit test. Throws when the object is hidden or covered.
  void Tap(std::string_view path);
  static bool IsVisible(std::string_view path);
  static void Shoot(const std::string& fileName);

  /// The lines of the sandbox's log that contain `part`.
  static std::vector<std::string> Logged(std::string_view part);
};

}  // namespace velmarsk
