#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/App/FramePacer.h"
#include "Engine/App/Window.h"
#include "Engine/Base/Action.h"
#include "Engine/Base/Random.h"
#include "Entry/GameApplication.h"

namespace velmarsk {

class GameObject;

/// Starts and stops the game, lets time pass and works the pointer, as a person at the window would. With a window,
/// the game also shows its frames on the display, at most as often as a display shows them, and every input goes
/// through the window's events.
class Player {
 public:
  Player(ApplicationOptions options, bool realtime, bool window = false);

  bool IsPlaying() const { return _game.has_value(); }
  /// Throws when the game is not running.
  Application& Game();
  const ApplicationOptions& Options() const { return _options; }

  /// Runs at each start, before the first frame: where a test adds what a scenario file cannot.
  Action onStart;

  /// `gameOptions` hold for this start only.
  void Start(std::vector<std::string> gameOptions);
  void Stop();
  /// Holds across restarts, as the time that has passed does.
  void ShiftClock(int64_t milliseconds);

  /// At the frame rate that the game asks for.
  void RunFrame();
  /// In seconds of real time, whatever the game's time scale.
  void Wait(float seconds);

  void Press(Vec2 point);
  void Release();
  void Drag(Vec2 from, Vec2 by);
  /// Moves the pointer that much from where it is, over a few frames, without pressing or releasing it.
  void Move(Vec2 by);
  /// Moves the pointer to that point at once and runs a frame, without pressing or releasing it.
  void Point(Vec2 to);
  void SendWheel(Vec2 at, float notches);
  void SendKey(Key key, bool held);
  void SendText(std::string_view text);
  /// Random taps, drags and waits on whatever can be reached, what it has tapped least first. Throws when, for a long
  /// time, nothing that it could tap changed what can be tapped: a screen that cannot be left.
  void Monkey(float seconds);

 private:
  /// What the monkey knows of the screen since what can be tapped last changed.
  struct Whims {
    std::set<std::string> targets;
    double since = 0;
    /// By path; a target that no press can reach counts as tried.
    std::map<std::string, int> taps;
    /// When each target found covered was found so.
    std::map<std::string, double> coveredSince;
  };

  /// What the monkey has done over the whole run, for its report.
  struct Tally {
    int presses = 0;
    int drags = 0;
    std::set<std::string> targets;
    /// In the order that they were first seen.
    std::vector<std::string> scenes;
  };

  void SendPointerMove(Vec2 point);
  void SendPointerButton(bool held);

  /// The next place to press, or none to press anywhere.
  std::optional<Vec2> NextTarget();
  /// A point that reaches the target, at random on it where that can be; none if it is covered all over.
  std::optional<Vec2> SomewhereOn(GameObject& target);
  void RefuseStuckScreen() const;
  /// Lets the targets found covered a while ago count as untried again.
  void ForgetOldCovers();

  ApplicationOptions _options;
  bool _realtime;
  bool _inWindow;
  int64_t _realClockShift = 0;
  FramePacer _pacer;
  Random _whim;
  Whims _whims;
  Tally _tally;
  std::optional<GameApplication> _game;
  /// Opened after the game and closed before it, since it draws the game's scene.
  std::optional<GameWindow> _window;
  std::chrono::steady_clock::time_point _lastDrawn;
  Vec2 _pointer{0};
};

}  // namespace velmarsk
