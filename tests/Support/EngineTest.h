#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/App/Application.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Scene.h"

namespace velmarsk {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
  constexpr float kTolerance = 1e-3f;
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < kTolerance && std::abs(arg.y - y) < kTolerance;
}

/// The message of the exception that `work` throws; empty when it throws none.
template <class Work>
std::string ErrorOf(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

/// A running application on the built pack, with a profile of its own and a virtual clock. A logged error fails the
/// test unless the test takes it with TakeErrors.
class EngineTest : public ::testing::Test, public Tracked {
 protected:
  /// Tuesday 2023-11-14 22:13:20 UTC.
  static constexpr int64_t kStartTime = 1'700'000'000;

  EngineTest();
  ~EngineTest() override;

  /// Quits and starts again on the same profile and content, with `options` as they are now.
  void Restart();

  /// Each frame is one fixed step long unless told otherwise.
  void RunFrames(int count = 1, float seconds = Time::kFixedStep);
  void RunSeconds(float seconds);

  /// Adds a file to the content, or covers one of the pack's. Do so before anything loads that path.
  void AddContent(const std::string& path, std::string_view text);
  /// Covers a table with one given as tab-separated text: AddTable("tbitem", "Id\tName\n1001\tkey"). Columns that are
  /// left out are 0 or empty. Do so before TableManager::Init.
  void AddTable(const std::string& name, std::string_view text);
  /// Instantiates a template given as text.
  Ref<GameObject> Spawn(std::string_view xml, Ref<GameObject> parent = {});
  /// Presses and lets go of the one visible object at the end of this path of names, a frame each, as a finger does.
  void Tap(std::string_view path);

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();

  ApplicationOptions options;
  std::optional<Application> application;

 private:
  TemporaryFolder _profile;
  TemporaryFolder _content;
  std::vector<std::string> _errors;
  int _spawned = 0;
};

}  // namespace velmarsk
