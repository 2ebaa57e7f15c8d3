#include "drive/Player.h"

#include <chrono>
#include <thread>

#include "Core/Net/NetManager.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/Http.h"
#include "Engine/UI/PointerEvents.h"
#include "Entry/GameOptions.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

/// Tuesday 2023-11-14 12:00 UTC: far from the end of a day or a week.
constexpr int64_t kVirtualStart = 1'699'963'200'000;
constexpr int kDragSteps = 10;

/// Mostly on something that takes the pointer, and now and then anywhere.
Vec2 PointOfInterest(Random& whim) {
  std::vector<Ref<GameObject>> targets = Screen::AllVisible();
  std::erase_if(targets, [](Ref<GameObject> one) {
    return !one->GetComponent<PressHandler>() && !one->GetComponent<DragHandler>();
  });
  while (!targets.empty() && whim.Value() > 0.02f) {
    const auto target = targets.begin() + whim.Range(0, static_cast<int>(targets.size()));
    if (const std::optional<Vec2> point = Screen::ReachablePoint(**target)) {
      return *point;
    }
    targets.erase(target);
  }
  return Vec2{whim.Value(), whim.Value()} * kScreenSize;
}

}  // namespace

Player::Player(ApplicationOptions options, bool realtime)
    : _options(std::move(options)), _realtime(realtime), _whim(_options.seed.value_or(0)) {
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
  Clock::Shift(_realClockShift);
  onStart();
  _pacer = {};
  RunFrame();
}

void Player::Stop() {
  if (IsPlaying() && _options.virtualClock) {
    _options.virtualClock = Clock::UnixMilliseconds();
  }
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
  if (_realtime) {
    Game().RunFrame(_pacer.WaitForFrame());
    return;
  }
  if (awaitsNetwork) {
    std::this_thread::sleep_for(std::chrono::duration<float>(TargetFrameSeconds()));
  }
  Game().RunFrame(TargetFrameSeconds());
}

void Player::Wait(float seconds) {
  constexpr double kRounding = 1e-4;
  for (const double end = Time::UnscaledNow() + seconds - kRounding; Time::UnscaledNow() < end;) {
    RunFrame();
  }
}

void Player::Press(Vec2 point) {
  _pointer = point;
  Input::SendPointerMove(point);
  Input::SendPointerButton(true);
  RunFrame();
}

void Player::Release() {
  Input::SendPointerButton(false);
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
    Input::SendPointerMove(_pointer);
    RunFrame();
  }
}

void Player::Point(Vec2 to) {
  _pointer = to;
  Input::SendPointerMove(_pointer);
  RunFrame();
}

void Player::Monkey(float seconds) {
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    const Vec2 point = PointOfInterest(_whim);
    if (_whim.Value() < 0.8f) {
      Press(point);
      Release();
    } else {
      Drag(point, _whim.InsideUnitCircle() * kScreenSize.y / 2.0f);
    }
    Wait(_whim.Value() < 0.1f ? _whim.Range(0.5f, 3.0f) : _whim.Range(0.0f, 0.3f));
  }
}

}  // namespace velmarsk
