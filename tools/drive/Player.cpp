#include "drive/Player.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>

#include <fmt/ranges.h>

#include "Core/Net/NetManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerEvents.h"
#include "Entry/GameOptions.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// Tuesday 2023-11-14 12:00 UTC: far from the end of a day or a week.
constexpr int64_t kVirtualStart = 1'699'963'200'000;
constexpr int kDragSteps = 10;

/// However long a screen takes to settle by itself: the longest of the car runs and battles changes what can be tapped
/// sooner, since their pause buttons open windows.
constexpr double kStuckSeconds = 90;
constexpr float kAnywhere = 0.02f;
constexpr float kLeastTapped = 0.85f;
constexpr int kUnreachable = 1'000'000;
constexpr std::chrono::duration<double> kDisplayFrame{1.0 / 60};
/// How long a target found covered is left alone. A cover may go without changing what can be tapped, as a pop that
/// opens and is closed by a tap beside it does; until it is tried again, the target could never be tapped.
constexpr double kCoverSeconds = 10;

/// Every visible object that takes the pointer, by path.
std::map<std::string, Ref<GameObject>> Targets() {
  std::map<std::string, Ref<GameObject>> targets;
  for (const Ref<GameObject> one : Screen::AllVisible()) {
    if (one->GetComponent<PressHandler>() || one->GetComponent<DragHandler>()) {
      // Cells of one list share a path; the first stands for them all.
      targets.try_emplace(one->Path(), one);
    }
  }
  return targets;
}

}  // namespace

Player::Player(ApplicationOptions options, bool realtime, bool window)
    : _options(std::move(options)), _realtime(realtime), _inWindow(window), _whim(_options.seed.value_or(0)) {
  if (!realtime) {
    _options.virtualClock = kVirtualStart;
  }
}

Application& Player::Game() {
  return _game ? *_game : throw Error("the game is not running");
}

void Player::Start(std::vector<std::string> gameOptions) {
  if (IsPlaying()) {
    throw Error("the game is already running");
  }
  ApplicationOptions options = _options;
  ReadGameOptions(std::move(gameOptions), options);
  _game.emplace(options);
  if (_inWindow) {
    _window.emplace(*_game, "Velmarsk");
  }
  Clock::Shift(_realClockShift);
  onStart();
  _pacer = {};
  RunFrame();
}

void Player::Stop() {
  if (IsPlaying() && _options.virtualClock) {
    _options.virtualClock = Clock::UnixMilliseconds();
  }
  _window.reset();
  _game.reset();
}

void Player::ShiftClock(int64_t milliseconds) {
  (_options.virtualClock ? *_options.virtualClock : _realClockShift) += milliseconds;
  if (IsPlaying()) {
    Clock::Shift(milliseconds);
  }
}

void Player::RunFrame() {
  // The network keeps real time: while it is awaited, the virtual clock may not run ahead of it.
  const bool awaitsNetwork = HttpTransfer::Count() > 0 || NetManager::Instance().AwaitsServer();
  float seconds = TargetFrameSeconds();
  if (_realtime) {
    seconds = _pacer.WaitForFrame();
  } else if (awaitsNetwork) {
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
  }
  if (_window && !_window->HandleEvents()) {
    throw Error("the window was closed");
  }
  Game().RunFrame(seconds);
  // On the virtual clock frames run faster than a display shows them; the window shows them at a display's pace.
  const auto now = std::chrono::steady_clock::now();
  if (_window && (_realtime || now - _lastDrawn >= kDisplayFrame)) {
    _window->Draw();
    _lastDrawn = now;
  }
}

void Player::SendPointerMove(Vec2 point) {
  if (_window) {
    _window->PostPointerMove(point);
  } else {
    Input::SendPointerMove(point);
  }
}

void Player::SendPointerButton(bool held) {
  if (_window) {
    _window->PostPointerButton(held);
  } else {
    Input::SendPointerButton(held);
  }
}

void Player::SendWheel(Vec2 at, float notches) {
  SendPointerMove(at);
  if (_window) {
    _window->PostWheel({0, notches});
  } else {
    Input::SendWheel({0, notches});
  }
  RunFrame();
}

void Player::SendKey(Key key, bool held) {
  if (_window) {
    _window->PostKey(key, held);
  } else {
    Input::SendKey(key, held);
  }
  RunFrame();
}

void Player::SendText(std::string_view text) {
  if (_window) {
    _window->PostText(text);
  } else {
    Input::SendText(text);
  }
  RunFrame();
}

void Player::Wait(float seconds) {
  constexpr double kRounding = 1e-4;
  for (const double end = Time::UnscaledNow() + seconds - kRounding; Time::UnscaledNow() < end;) {
    RunFrame();
  }
}

void Player::Press(Vec2 point) {
  _pointer = point;
  SendPointerMove(point);
  SendPointerButton(true);
  RunFrame();
}

void Player::Release() {
  SendPointerButton(false);
  RunFrame();
}

void Player::Drag(Vec2 from, Vec2 by) {
  Press(from);
  Move(by);
  Release();
}

void Player::Move(Vec2 by) {
  const Vec2 from = _pointer;
  for (int step = 1; step <= kDragSteps; ++step) {
    _pointer = from + by * (static_cast<float>(step) / kDragSteps);
    SendPointerMove(_pointer);
    RunFrame();
  }
}

void Player::Point(Vec2 to) {
  _pointer = to;
  SendPointerMove(_pointer);
  RunFrame();
}

void Player::Monkey(float seconds) {
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    const std::optional<Vec2> target = NextTarget();
    const Vec2 point = target.value_or(Vec2{_whim.Value(), _whim.Value()} * kScreenSize);
    if (_whim.Value() < 0.8f) {
      Press(point);
      Release();
      ++_tally.presses;
    } else {
      Drag(point, _whim.InsideUnitCircle() * kScreenSize.y / 2.0f);
      ++_tally.drags;
    }
    Wait(_whim.Value() < 0.1f ? _whim.Range(0.5f, 3.0f) : _whim.Range(0.0f, 0.3f));
    if (const std::string& scene = Scene::Instance().Name();
        std::ranges::find(_tally.scenes, scene) == _tally.scenes.end()) {
      _tally.scenes.push_back(scene);
    }
  }
  fmt::print("monkey: {} presses and {} drags on {} targets so far, in the scenes {}\n", _tally.presses, _tally.drags,
             _tally.targets.size(), fmt::join(_tally.scenes, ", "));
}

std::optional<Vec2> Player::NextTarget() {
  std::map<std::string, Ref<GameObject>> targets = Targets();
  std::set<std::string> paths;
  for (const auto& [path, target] : targets) {
    paths.insert(path);
  }
  if (paths != _whims.targets) {
    _whims = {std::move(paths), Time::UnscaledNow(), {}};
  }
  RefuseStuckScreen();
  ForgetOldCovers();
  if (_whim.Value() < kAnywhere) {
    return std::nullopt;
  }
  while (!targets.empty()) {
    // Mostly one of those tapped least since the screen last changed, so that every button is tried.
    std::vector<std::string> choice;
    int least = std::numeric_limits<int>::max();
    for (const auto& [path, target] : targets) {
      least = std::min(least, _whims.taps[path]);
    }
    const bool anyOne = _whim.Value() > kLeastTapped;
    for (const auto& [path, target] : targets) {
      if (anyOne || _whims.taps[path] == least) {
        choice.push_back(path);
      }
    }
    const std::string path = choice.at(_whim.Range(0, static_cast<int>(choice.size())));
    if (std::optional<Vec2> point = SomewhereOn(*targets.at(path))) {
      int& taps = _whims.taps[path];
      taps = taps >= kUnreachable ? 1 : taps + 1;  // Uncovered by now.
      _whims.coveredSince.erase(path);
      _tally.targets.insert(path);
      return point;
    }
    _whims.taps[path] = kUnreachable;
    _whims.coveredSince[path] = Time::UnscaledNow();
    targets.erase(path);
  }
  return std::nullopt;
}

std::optional<Vec2> Player::SomewhereOn(GameObject& target) {
  // Anywhere on it, as a finger lands: a veil over the whole screen that lets a tap through in one spot only, as the
  // guide's does, is never passed by taps in its middle.
  // Half the time on something drawn on it instead, as a finger goes for what the eye sees: the spot the veil lets
  // through is marked so, and found at once.
  const std::vector<Ref<GameObject>> drawn = Screen::VisibleWithin(target);
  if (!drawn.empty() && _whim.Value() < 0.5f) {
    const Vec2 onIt = Screen::VisiblePart(*drawn.at(_whim.Range(0, static_cast<int>(drawn.size())))).Center();
    if (Screen::Reaches(target, onIt)) {
      return onIt;
    }
  }
  const Vec2 anywhere = Screen::VisiblePart(target).At({_whim.Value(), _whim.Value()});
  return Screen::Reaches(target, anywhere) ? anywhere : Screen::ReachablePoint(target);
}

void Player::ForgetOldCovers() {
  for (auto covered = _whims.coveredSince.begin(); covered != _whims.coveredSince.end();) {
    if (Time::UnscaledNow() - covered->second < kCoverSeconds) {
      ++covered;
      continue;
    }
    _whims.taps[covered->first] = 0;
    covered = _whims.coveredSince.erase(covered);
  }
}

void Player::RefuseStuckScreen() const {
  if (Time::UnscaledNow() - _whims.since < kStuckSeconds) {
    return;
  }
  std::vector<std::string> tried;
  for (const std::string& path : _whims.targets) {
    const auto taps = _whims.taps.find(path);
    if (taps == _whims.taps.end() || taps->second == 0) {
      return;  // Not everything has been tried yet.
    }
    if (taps->second != kUnreachable) {
      tried.push_back(path);
    }
  }
  // The screen as it stands, so that the log of a failed run shows what could not be left.
  fmt::print("{}", Screen::Dump());
  std::fflush(stdout);
  throw Error("stuck in scene {}: for {:.0f} s no tap changed what can be tapped; tried {}", Scene::Instance().Name(),
              Time::UnscaledNow() - _whims.since, fmt::join(tried, ", "));
}

}  // namespace velmarsk
