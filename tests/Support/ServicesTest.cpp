/*
 * Brings up the framework, the player and the services prefab in that order, then lets a test
 * press objects by path, look at the screen and search the sandbox's log.
 */
#include "Support/ServicesTest.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Template.h"
#include "Game/User/UserModels.h"
#include "drive/Screen.h"

namespace velmarsk {

void ServicesTest::StartServices() {
  StartFramework();
  UserModels::Load();
  Instantiate(Assets::Require<Template>("Prefab/Services"));
  RunFrames(5);
}

void ServicesTest::Tap(std::string_view path) {
  Input::SendPointerMove(Screen::PointToPress(path));
  // Press and release each get frames of their own, so the game sees the button down before it
  // goes up.
  for (const bool isDown : {true, false}) {
    Input::SendPointerButton(isDown);
    RunFrames();
  }
}

bool ServicesTest::IsVisible(std::string_view path) {
  return !Screen::VisibleAt(path).empty();
}

void ServicesTest::Shoot(const std::string& fileName) {
  TakeScreenshot().SavePng(fileName);
}

std::vector<std::string> ServicesTest::Logged(std::string_view part) {
  // Without a log file the result is simply empty.
  const std::string log = std::filesystem::exists(Sandbox::LogFile()) ? ReadFile(Sandbox::LogFile()) : "";
  std::vector<std::string> lines;
  for (const std::string_view line : Split(log, '\n')) {
    if (line.find(part) != std::string_view::npos) {
      lines.emplace_back(line);
    }
  }
  return lines;
}

}  // namespace velmarsk
