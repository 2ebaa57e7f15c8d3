/*
 * Runs a fresh application for each test on a temporary profile and content folder, and moves it
 * on only when the test runs frames. Logged errors gather in one list from before the first start
 * until the application is gone, and whatever the test has not taken by then fails it.
 */
#include "Support/EngineTest.h"

#include "Data/Schema.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "Entry/GameApplication.h"
#include "drive/Screen.h"
#include "tables/TableCompiler.h"

namespace velmarsk {

EngineTest::EngineTest() {
  Log::SetConsoleLevel(Log::Level::Warning);
  Log::Listeners() += {this, [this](Log::Level level, std::string_view message) {
                         if (level == Log::Level::Error) {
                           _errors.emplace_back(message);
                         }
                       }};
  options = {BUILT_PACK, _profile.Path(), /*seed=*/1, kStartTime * 1000};
  Restart();
}

EngineTest::~EngineTest() {
  // The application ends before the check, so errors logged while it shuts down count too.
  application.reset();
  EXPECT_THAT(_errors, IsEmpty());
}

void EngineTest::Restart() {
  application.emplace(options);
  Assets::Mount(_content.Path());
  GameApplication::InstallGame();  // The theme is made of the game's widgets.
}

void EngineTest::RunFrames(int count, float seconds) {
  for (int frame = 0; frame < count; ++frame) {
    application->RunFrame(seconds);
  }
}

void EngineTest::RunSeconds(float seconds) {
  // Rounds to whole frames: less than half a step runs none.
  RunFrames(RoundToInt(seconds / Time::kFixedStep));
}

void EngineTest::AddContent(const std::string& path, std::string_view text) {
  WriteFile(_content.Path() / path, text);
}

void EngineTest::AddTable(const std::string& name, std::string_view text) {
  AddContent(cfg::TablePath(name), CompileTable(name, text, Coverage::Partial));
}

Ref<GameObject> EngineTest::Spawn(std::string_view xml, Ref<GameObject> parent) {
  // A new name each time, Spawned1, then Spawned2, because content must be added before its path
  // is first loaded.
  const std::string path = fmt::format("Spawned{}", ++_spawned);
  AddContent(path + ".xml", xml);
  return Instantiate(Assets::Require<Template>(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
  return std::exchange(_errors, {});
}

void EngineTest::Tap(std::string_view path) {
  Input::SendPointerMove(Screen::PointToPress(path));
  for (const bool isDown : {true, false}) {
    Input::SendPointerButton(isDown);
    RunFrames();
  }
}

}  // namespace velmarsk
