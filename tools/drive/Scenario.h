#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Log.h"
#include "drive/Player.h"
#include "drive/ServerProcess.h"
#include "drive/Words.h"

namespace velmarsk {

/// Plays a scenario file: one command a line, as listed in docs/scenarios.md.
class Scenario : public Tracked {
 public:
  Scenario(ApplicationOptions options, bool realtime, bool window = false);

  /// Plays the file and quits the game. Throws an Error that names the line which did not hold, or during which an
  /// error was logged that the lines right after it did not expect.
  void Play(const std::filesystem::path& file);

  Player& GetPlayer() { return _player; }

 private:
  struct Command {
    std::string_view name;
    void (Scenario::*run)(Words&);
    bool needsGame;
  };

  struct LoggedError {
    std::string place;
    std::string message;
  };

  void PlayLines(const std::filesystem::path& file);
  void PlayLine(std::string_view line, const std::filesystem::path& folder);
  void Run(Words& words);
  template <class Work>
  void AtThisLine(Work work);
  void Hear(Log::Level level, std::string_view message);
  void RefuseUnexpectedErrors() const;
  template <class Work>
  auto WithPreferences(Work work);

  void Pref(Words& words);
  void Start(Words& words);
  void Stop(Words& words);
  void Wait(Words& words);
  void MoveClock(Words& words);
  /// Closes the battle's windows and enters the lobby's scene state again, as the end of a battle does.
  void Home(Words& words);
  /// Brings an enemy into the running battle.
  void Spawn(Words& words);
  void Drop(Words& words);
  void Until(Words& words);
  void Tap(Words& words);
  void Press(Words& words);
  void Touch(Words& words);
  void Release(Words& words);
  void Drag(Words& words);
  void Move(Words& words);
  void Wheel(Words& words);
  void PressKey(Words& words);
  void Type(Words& words);
  void Focus(Words& words);
  void Fault(Words& words);
  void Shot(Words& words);
  void Dump(Words& words);
  void Monkey(Words& words);
  /// Plays the running battle to its result window, as a player would, and says how it went.
  void AutoPlay(Words& words);
  /// Prints the resident size of this process: the game's and the runner's memory.
  void Memory(Words& words);
  void ExpectVisible(Words& words);
  void ExpectHidden(Words& words);
  void ExpectText(Words& words);
  void ExpectPref(Words& words);
  void ExpectScene(Words& words);
  /// The object's world position, x and y, within the tolerance.
  void ExpectPosition(Words& words);
  /// The image's fill amount, from 0 to 1, lies within the bounds.
  void ExpectFill(Words& words);
  /// The main gun holds a touch lock on the creature that is that object.
  void ExpectLocked(Words& words);
  void ExpectTimeScale(Words& words);
  void ExpectError(Words& words);
  /// The development server's commands: start, stop and its controls.
  void Server(Words& words);
  /// The ids of the requests that the server has had since the last look, heartbeats left out, are these in order.
  void ExpectRequests(Words& words);
  ServerProcess& RunningServer();

  /// The line being played, as "file:number".
  std::string _place;
  int _includeDepth = 0;
  std::vector<LoggedError> _unexpected;
  /// Before the player, so that the game has quit by the time the server goes.
  std::unique_ptr<ServerProcess> _server;
  // Last, so that it goes first: quitting the game may still log.
  Player _player;
};

}  // namespace velmarsk
