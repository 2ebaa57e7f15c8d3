/*
 * Plays a scenario, a text file with one command a line, by working the game through a Player and
 * checking what the game shows, stores and logs. Play hands the file to PlayLines, PlayLine turns
 * each line into words, and Run finds the command in a table and calls the member that reads the
 * remaining words. The place set before each line ties this together, since failures and logged
 * errors are reported under it. Errors that the game logs are gathered by Hear and fail the run at
 * the next command, unless `expect error` takes them out first. The game and the development
 * server live on from line to line, so a line builds on what the ones before it left.
 */
#include "drive/Scenario.h"

#include <algorithm>
#include <fstream>

#include <fmt/ranges.h>

#include "Core/Json/Json.h"
#include "Core/Scene/SceneStateController.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Sandbox/Sandbox.h"
#include "Engine/UI/Image.h"
#include "Game/Fight/Attributes/ICharacterAttr.h"
#include "Game/Fight/Attributes/WeaponAttribute.h"
#include "Game/Fight/Builder/CharacterBuildParam.h"
#include "Game/Fight/Builder/CharacterFactory.h"
#include "Game/Fight/Character/IEnemy.h"
#include "Game/Fight/Character/IRole.h"
#include "Game/Fight/Drop/DropElementFactory.h"
#include "Game/Fight/Factory/Factory.h"
#include "Game/Fight/FightConst.h"
#include "Game/Fight/FightManager.h"
#include "Game/Fight/Weapon/AbstractWeapon.h"
#include "Game/Scene/GameSceneManager.h"
#include "Game/UI/BattleResult/BattleWindows.h"
#include "drive/AutoPlayer.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

// In seconds of unscaled time, so a wait also runs out while the battle is paused.
constexpr float kDefaultPatience = 10;
// Stops a file that includes itself, directly or through others, which would otherwise recurse
// without end.
constexpr int kDeepestInclude = 16;

// The form shows the type as well, because values of different types never compare equal: the text
// "5" keeps its quotes, the whole number reads 5 and the float 5.0.
std::string Describe(const std::optional<Preferences::Value>& value) {
  if (!value) {
    return "missing";
  }
  if (const auto* text = std::get_if<std::string>(&*value)) {
    return fmt::format("\"{}\"", *text);
  }
  const int* whole = std::get_if<int>(&*value);
  return whole ? fmt::to_string(*whole) : fmt::format("{:#}", std::get<float>(*value));
}

/// True for the first of two words, false for the second.
bool Either(Words& words, std::string_view first, std::string_view second) {
  if (words.Take(first)) {
    return true;
  }
  return words.Take(second) ? false : throw Error("'{}' or '{}' is missing", first, second);
}

}  // namespace

Scenario::Scenario(ApplicationOptions options, bool realtime, bool window)
    : _player(std::move(options), realtime, window) {
  // Listens from construction on, so errors logged before the first start or after a stop are held
  // too.
  Log::Listeners() += {this, &Scenario::Hear};
}

// Puts the current place before the message of whatever the work throws. It wraps the work of a
// single line only; around a whole included file it would add a second place to an error that
// already has one.
template <class Work>
void Scenario::AtThisLine(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw Error("{}: {}", _place, error.what());
  }
}

// The game is stopped before the last check, so that errors logged by the final line or by the
// shutdown itself still fail the run. They have no later command to bring them up.
void Scenario::Play(const std::filesystem::path& file) {
  PlayLines(file);
  _place = fmt::format("{}: at the end", file.string());
  _player.Stop();
  RefuseUnexpectedErrors();
}

void Scenario::PlayLines(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    // Set before the line is played, since Hear and AtThisLine read it at the moment something
    // goes wrong. Lines count from 1.
    _place = fmt::format("{}:{}", file.string(), ++number);
    PlayLine(line, file.parent_path());
  }
}

void Scenario::PlayLine(std::string_view line, const std::filesystem::path& folder) {
  Words words("");
  AtThisLine([&] { words = Words(line); });
  // A line without words returns before the check for logged errors, so blank lines may stand
  // between a command and the `expect error` that belongs to it.
  if (words.AtEnd()) {
    return;
  }
  // Looks ahead on a copy, so that the words are still there to be run. If a tap logs an error,
  // the next command fails the run, unless it is an `expect error`; several of those in a row can
  // each take out their own. The check stands outside AtThisLine because its message already names
  // the place where the error was logged.
  if (Words ahead = words; !(ahead.Take("expect") && ahead.Take("error"))) {
    RefuseUnexpectedErrors();
  }
  if (!words.Take("include")) {
    AtThisLine([&] { Run(words); });
    return;
  }

  std::filesystem::path included;
  AtThisLine([&] {
    // The path is taken from the folder of the including file, not from the working directory. The
    // 17th file deep is refused before it is read.
    included =
        ++_includeDepth <= kDeepestInclude ? folder / words.Next("the file") : throw Error("includes without end");
  });
  // Played outside AtThisLine, so an error in the included file names only its own file and line.
  PlayLines(included);
  --_includeDepth;
}

void Scenario::Run(Words& words) {
  // The flag tells whether the command needs a running game. It is false for those that also make
  // sense without one: `pref` then edits the stored profile, and `expect error` can follow a
  // `stop` that logged something.
  static constexpr Command kCommands[] = {
      {"pref", &Scenario::Pref, false},
      {"start", &Scenario::Start, false},
      {"stop", &Scenario::Stop, true},
      {"wait", &Scenario::Wait, true},
      {"clock", &Scenario::MoveClock, false},
      {"home", &Scenario::Home, true},
      {"spawn", &Scenario::Spawn, true},
      {"drop", &Scenario::Drop, true},
      {"until", &Scenario::Until, true},
      {"tap", &Scenario::Tap, true},
      {"press", &Scenario::Press, true},
      {"touch", &Scenario::Touch, true},
      {"release", &Scenario::Release, true},
      {"drag", &Scenario::Drag, true},
      {"move", &Scenario::Move, true},
      {"wheel", &Scenario::Wheel, true},
      {"key", &Scenario::PressKey, true},
      {"type", &Scenario::Type, true},
      {"focus", &Scenario::Focus, true},
      {"fault", &Scenario::Fault, true},
      {"shot", &Scenario::Shot, true},
      {"dump", &Scenario::Dump, true},
      {"monkey", &Scenario::Monkey, true},
      {"autoplay", &Scenario::AutoPlay, true},
      {"memory", &Scenario::Memory, false},
      {"expect visible", &Scenario::ExpectVisible, true},
      {"expect hidden", &Scenario::ExpectHidden, true},
      {"expect text", &Scenario::ExpectText, true},
      {"expect pref", &Scenario::ExpectPref, false},
      {"expect scene", &Scenario::ExpectScene, true},
      {"expect position", &Scenario::ExpectPosition, true},
      {"expect fill", &Scenario::ExpectFill, true},
      {"expect locked", &Scenario::ExpectLocked, true},
      {"expect timescale", &Scenario::ExpectTimeScale, true},
      {"expect error", &Scenario::ExpectError, false},
      {"expect requests", &Scenario::ExpectRequests, true},
      {"server", &Scenario::Server, false},
  };

  // Checks have names of two words in the table, so the line `expect text ...` is looked up as
  // "expect text".
  const std::string name = words.Take("expect") ? "expect " + words.Next("what to expect") : words.Next("a command");
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    throw Error("'{}' is not a command", name);
  }
  // Checked here once, so that the members behind these commands can go straight to the game's own
  // objects.
  if (command->needsGame && !_player.IsPlaying()) {
    throw Error("the game is not running");
  }
  (this->*command->run)(words);
  // Each command must take its words in full, or the line fails here. By then the command has
  // already had its effect.
  if (!words.AtEnd()) {
    throw Error("'{}' is one word too many", words.Next(""));
  }
}

// Only keeps the error, with the place being played when it was logged; the run fails later, in
// RefuseUnexpectedErrors.
void Scenario::Hear(Log::Level level, std::string_view message) {
  if (level == Log::Level::Error) {
    _unexpected.push_back({_place, std::string(message)});
  }
}

void Scenario::RefuseUnexpectedErrors() const {
  if (!_unexpected.empty()) {
    // Names the first error only, as later ones often follow from it.
    throw Error("{}: an error was logged: {}", _unexpected.front().place, _unexpected.front().message);
  }
}

// Works on the running game's own preferences, or else on the profile folder, opened just for this
// call. The result is returned by value, since the preferences opened here are gone afterwards.
template <class Work>
auto Scenario::WithPreferences(Work work) {
  if (_player.IsPlaying()) {
    return work(Preferences::Instance());
  }
  Preferences stored(_player.Options().profileFolder);
  return work(stored);
}

void Scenario::Pref(Words& words) {
  const std::string key = words.Next("the key");
  WithPreferences([&](Preferences& preferences) { preferences.Set(key, words.NextValue()); });
}

void Scenario::Start(Words& words) {
  std::vector<std::string> options = words.Rest();
  // The development server's addresses, which change with every run.
  for (std::string& option : options) {
    // The closing brace is part of each name, so "{server}" is not found inside "{server2}". The
    // server is asked for only when an option holds a placeholder, so a start without them needs
    // none. One occurrence of each name is replaced per option.
    for (const auto& [name, index] : {std::pair{"{server}", 0}, std::pair{"{server2}", 1}}) {
      if (const size_t at = option.find(name); at != std::string::npos) {
        option.replace(at, std::string_view(name).size(), RunningServer().GameUrls().at(index));
      }
    }
    if (const size_t at = option.find("{server-list}"); at != std::string::npos) {
      option.replace(at, std::string_view("{server-list}").size(), RunningServer().ListUrl());
    }
  }
  _player.Start(std::move(options));
}

void Scenario::Stop(Words&) {
  _player.Stop();
}

void Scenario::Wait(Words& words) {
  _player.Wait(words.NextNumber("the time"));
}

void Scenario::MoveClock(Words& words) {
  const std::string seconds = words.Next("the time");
  // Seconds become milliseconds: "+90" loses its plus and moves the clock by 90000. The product is
  // taken in 64 bits, as 30 days are already 2592000000 ms, more than an int holds.
  _player.ShiftClock(Parse<int>(seconds.starts_with('+') ? seconds.substr(1) : seconds) * int64_t{1000});
}

void Scenario::Home(Words&) {
  BattleWindows::CloseAll();
  GameSceneManager& scenes = GameSceneManager::Instance();
  scenes.SetState(SceneName::Home);
  // Runs frames until the scene's controller has begun, so that the next line does not act on a
  // lobby still being built.
  for (const double end = Time::UnscaledNow() + kDefaultPatience; !scenes.Controller().HasBegun(); _player.RunFrame()) {
    if (Time::UnscaledNow() >= end) {
      throw Error("the lobby has not come back after {} s", kDefaultPatience);
    }
  }
}

void Scenario::Spawn(Words& words) {
  // Straight at the fence, as the waves send most of them.
  constexpr int kTowardsFence = 180;
  auto param = std::make_shared<EnemyBuildParam>(Parse<int>(words.Next("the monster group")));
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and x must be taken from the line before y.
  const float x = words.NextNumber("x");
  param->SpawnPosition = Vec3(x, words.NextNumber("y"), 0);
  param->MoveType = static_cast<int>(FightConst::MoveType::SingleDirect);
  param->MovePara = kTowardsFence;
  const std::shared_ptr<IEnemy> enemy = Factory::GetCharacterFactory().CreateEnemy(param);
  // A missing enemy and one without an object both fail the line here, rather than at a later
  // check that looks for the monster.
  if (!enemy || !enemy->GetGameObject()) {
    throw Error("monster group {} cannot join the battle", param->SpecID);
  }
  // As the waves do: only an elite's bar follows its health.
  if (enemy->GetCharacterAttr()->Type() == FightConst::CharacterType::Elite) {
    enemy->InitHpBarAction();
  }
}

void Scenario::Drop(Words& words) {
  const int element = Parse<int>(words.Next("the element"));
  const float x = words.NextNumber("x");
  const Vec3 position(x, words.NextNumber("y"), 0);
  // A refused element fails the line, so a scenario does not go on waiting for a drop that never
  // came.
  if (!Factory::GetDropElementFactory().CreateDropItem(element, position)) {
    throw Error("element {} cannot drop", element);
  }
}

void Scenario::Until(Words& words) {
  const std::string path = words.Next("the path");
  const float patience = words.AtEnd() ? kDefaultPatience : words.NextNumber("the time");
  // Looks before each frame, so no time passes when the path is already visible. With a patience
  // of 0 it looks once and then fails.
  for (const double end = Time::UnscaledNow() + patience; Screen::VisibleAt(path).empty(); _player.RunFrame()) {
    if (Time::UnscaledNow() >= end) {
      throw Error("{} is still not visible after {} s", path, patience);
    }
  }
}

// Press takes the path and Release takes no words. Each runs a frame, so the game sees the pointer
// go down and come up in different frames.
void Scenario::Tap(Words& words) {
  Press(words);
  Release(words);
}

// The pointer stays down until a `release` line, and `move` lines in between drag it.
void Scenario::Press(Words& words) {
  _player.Press(Screen::PointToPress(words.Next("the path")));
}

// Like Press, except that Screen chooses the point by another rule.
void Scenario::Touch(Words& words) {
  _player.Press(Screen::PointOnSight(words.Next("the path")));
}

void Scenario::Release(Words&) {
  _player.Release();
}

void Scenario::Drag(Words& words) {
  const Vec2 from = Screen::PointToPress(words.Next("the path"));
  // Values in braces are evaluated from left to right, so DX is taken before DY. A drag by 100
  // moves 10 a frame for 10 frames, with one frame before for the press and one after for the
  // release.
  _player.Drag(from, {words.NextNumber("DX"), words.NextNumber("DY")});
}

void Scenario::Move(Words& words) {
  _player.Move({words.NextNumber("DX"), words.NextNumber("DY")});
}

void Scenario::Wheel(Words& words) {
  const Vec2 at = Screen::PointToPress(words.Next("the path"));
  _player.SendWheel(at, words.NextNumber("the number of notches"));
}

void Scenario::PressKey(Words& words) {
  const Key key = Parse<Key>(words.Next("the key"));
  // Sends one half of a key stroke; a full stroke takes a `down` line and an `up` line.
  _player.SendKey(key, Either(words, "down", "up"));
}

void Scenario::Type(Words& words) {
  // The remaining words are joined by single spaces, so several words can be typed in one line.
  _player.SendText(fmt::format("{}", fmt::join(words.Rest(), " ")));
}

void Scenario::Focus(Words& words) {
  _player.Game().SetFocus(Either(words, "on", "off"));
}

void Scenario::Fault(Words& words) {
  const auto fault = Parse<Sandbox::Fault>(words.Next("the fault"));
  Sandbox::SetFault(fault, Either(words, "on", "off"));
}

void Scenario::Shot(Words& words) {
  // The name is passed on as written; unlike that of an include, it is not put under the
  // scenario's folder.
  TakeScreenshot().SavePng(words.Next("the file"));
}

void Scenario::Dump(Words&) {
  fmt::print("{}", Screen::Dump());
}

void Scenario::Monkey(Words& words) {
  _player.Monkey(words.NextNumber("the time"));
}

void Scenario::AutoPlay(Words& words) {
  const AutoPlayer::Outcome outcome = AutoPlayer(_player).Play(words.NextNumber("the time"));
  // Neither running out of time nor losing fails the line; the outcome is only printed. The line
  // fails when AutoPlayer itself throws.
  if (!outcome.ended) {
    fmt::print("{}: still playing at {}, health {}, level {}\n", _place, outcome.time, outcome.health, outcome.level);
    return;
  }
  fmt::print("{}: {} in {}, {} kills, health {}, level {}\n", _place, outcome.won ? "won" : "lost", outcome.time,
             outcome.kills, outcome.health, outcome.level);
}

void Scenario::Memory(Words&) {
  // The system's files have no size, so they are read a line at a time.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // "VmRSS:   123456 kB"
    if (const std::vector<std::string_view> words = SplitWords(line); words.size() == 3 && words[0] == "VmRSS:") {
      // The figure is in kB: 123456 prints as 120.6 MB.
      fmt::print("{}: resident {:.1f} MB\n", _place, static_cast<double>(Parse<int64_t>(words[1])) / 1024);
      return;
    }
  }
  // Reached when the file cannot be opened or has no such line, as on a system without /proc.
  throw Error("the system does not tell the resident size");
}

void Scenario::ExpectVisible(Words& words) {
  // Looks at the screen as it stands and runs no frame; `until` is the command that waits.
  if (const std::string path = words.Next("the path"); Screen::VisibleAt(path).empty()) {
    throw Error("{} is not visible", path);
  }
}

void Scenario::ExpectHidden(Words& words) {
  if (const auto visible = Screen::VisibleAt(words.Next("the path")); !visible.empty()) {
    // Names the object that was found, which says more than the path that was asked for.
    throw Error("{} is visible", visible.front()->Path());
  }
}

void Scenario::ExpectText(Words& words) {
  const std::string path = words.Next("the path");
  // The whole text must match exactly, not just a part of it.
  if (const std::string text = Screen::TextOf(*Screen::Single(path)); text != words.Next("the text")) {
    throw Error("{} reads \"{}\"", path, text);
  }
}

void Scenario::ExpectPref(Words& words) {
  const std::string key = words.Next("the key");
  // The bare word `missing` expects that nothing is stored under the key. Otherwise type and value
  // must both match, so a whole 5 does not equal a stored 5.0.
  const auto expected = words.Take("missing") ? std::nullopt : std::optional(words.NextValue());
  const auto stored = WithPreferences([&](Preferences& preferences) { return preferences.Find(key); });
  if (stored != expected) {
    throw Error("{} is {}", key, Describe(stored));
  }
}

void Scenario::ExpectScene(Words& words) {
  if (Scene::Instance().Name() != words.Next("the name")) {
    throw Error("the scene is '{}'", Scene::Instance().Name());
  }
}

void Scenario::ExpectPosition(Words& words) {
  const std::string path = words.Next("the path");
  const float x = words.NextNumber("x");
  const float y = words.NextNumber("y");
  const float tolerance = words.NextNumber("the tolerance");
  const Vec3 at = Screen::Single(path)->Position();
  // Each axis is held to the tolerance by itself, ends included: x 100 with tolerance 2 accepts 98
  // to 102. Depth is not compared.
  if (std::abs(at.x - x) > tolerance || std::abs(at.y - y) > tolerance) {
    throw Error("{} is at ({}, {})", path, at.x, at.y);
  }
}

void Scenario::ExpectFill(Words& words) {
  const std::string path = words.Next("the path");
  const float least = words.NextNumber("the least fill");
  const float most = words.NextNumber("the most fill");
  const Ref<Image> image = Screen::Single(path)->GetComponent<Image>();
  if (!image) {
    throw Error("{} is no image", path);
  }
  // Both ends of the range are accepted, so equal bounds ask for one exact fill.
  if (image->fillAmount < least || image->fillAmount > most) {
    throw Error("{} is filled to {}", path, image->fillAmount);
  }
}

void Scenario::ExpectLocked(Words& words) {
  const std::string path = words.Next("the path");
  const std::shared_ptr<IRole> role = FightManager::Instance().GetMainRole();
  if (!role) {
    throw Error("no role is in the battle");
  }
  for (const auto& [id, weapon] : role->GetWeaponMap()) {
    // Weapons without attributes are passed over like the secondary ones; the first main weapon
    // found decides the check.
    if (!weapon->GetWeaponAttr() || !weapon->GetWeaponAttr()->IsMainWeapon()) {
      continue;
    }
    // The weapon does not keep its target alive, so the target may be gone while the lock flag is
    // still set. The lock counts only if the flag is set and the target still exists and has an
    // object.
    const std::shared_ptr<ICharacter> target = weapon->LockTarget.lock();
    if (!weapon->IsLockAttacking || !target || !target->GetGameObject()) {
      throw Error("the main gun holds no lock");
    }
    // Compares the objects themselves, since several enemies may share one path.
    if (target->GetGameObject() != Screen::Single(path)) {
      throw Error("the main gun has locked {}", target->GetGameObject()->Path());
    }
    return;
  }
  throw Error("the role has no main gun");
}

void Scenario::ExpectTimeScale(Words& words) {
  // Compared exactly, without a tolerance.
  if (const float scale = words.NextNumber("the scale"); Time::Scale() != scale) {
    throw Error("the time scale is {}", Time::Scale());
  }
}

void Scenario::ExpectError(Words& words) {
  const std::string part = words.Next("the text");
  const auto matches = [&](const LoggedError& error) { return error.message.find(part) != std::string::npos; };
  // Takes out every error logged so far that contains the text, so one line covers an error that
  // was repeated. What does not match stays and fails the next command that is not an `expect
  // error`. It does not wait for errors still to come.
  if (std::erase_if(_unexpected, matches) == 0) {
    throw Error("no such error was logged");
  }
}

ServerProcess& Scenario::RunningServer() {
  // Throws instead of returning nothing, so callers can use the result at once.
  return _server ? *_server : throw Error("the development server is not running");
}

void Scenario::Server(Words& words) {
  const std::string what = words.Next("what the server is to do");
  if (what == "start") {
    // The old server must go first: the assignment alone would destroy it only after the new one
    // had been made, and the two would exist side by side for a while.
    _server.reset();
    _server =
        std::make_unique<ServerProcess>(_player.Options().profileFolder, _player.Options().contentFolder, words.Rest());
  } else if (what == "stop") {
    _server.reset();
  } else if (what == "push") {
    const std::string id = words.Next("the push id");
    // The data goes in as written, so it must be valid JSON itself: id 7 with data [1] sends
    // {"c":7,"d":[1]}. The id is read beforehand, as the order of evaluating arguments is not
    // fixed.
    RunningServer().Control("push", fmt::format(R"({{"c":{},"d":{}}})", Parse<int>(id), words.Next("the data")));
  } else if (what == "hold" || what == "release") {
    // Both commands send the same body, and the word itself tells the server which is meant: id 12
    // gives {"c":12}.
    RunningServer().Control(what, fmt::format(R"({{"c":{}}})", Parse<int>(words.Next("the request id"))));
  } else if (what == "refuse") {
    const int id = Parse<int>(words.Next("the request id"));
    // Id 12 with status 503 sends {"c":12,"s":503}.
    RunningServer().Control("refuse", fmt::format(R"({{"c":{},"s":{}}})", id, Parse<int>(words.Next("the status"))));
  } else if (what == "cut") {
    RunningServer().Control("cut");
  } else if (what == "clock") {
    const std::string seconds = words.Next("the time");
    // Parsed rather than passed on, because JSON allows no leading plus: "+90" is sent as 90. This
    // moves the server's clock in seconds and leaves the game's alone; the `clock` command does
    // the reverse.
    const int shift = Parse<int>(seconds.starts_with('+') ? seconds.substr(1) : seconds);
    RunningServer().Control("clock", fmt::format(R"({{"seconds":{}}})", shift));
  } else {
    throw Error("the server cannot {}", what);
  }
}

void Scenario::ExpectRequests(Words& words) {
  std::vector<std::string> expected = words.Rest();
  std::vector<std::string> got;
  // The server is asked at least once, so that expecting none checks that there were none.
  for (const double end = Time::UnscaledNow() + kDefaultPatience;; _player.RunFrame()) {
    for (const auto& request : Json::parse(RunningServer().Control("requests"))) {
      // The ids add up over the rounds, which relies on the server telling each request only once.
      // They are kept as text to be compared with the words of the line, so an expected "07" would
      // not match 7.
      got.push_back(std::to_string(request.at("c").get<int>()));
    }
    // Waits for the number of requests only, not for the right ones. Expecting 3 and 5, it runs on
    // after a lone 3 and stops once a second id is in; the comparison below then judges ids, order
    // and surplus.
    if (got.size() >= expected.size() || Time::UnscaledNow() >= end) {
      break;
    }
  }
  if (got != expected) {
    throw Error("the server has had the requests [{}], not [{}]", fmt::join(got, " "), fmt::join(expected, " "));
  }
}

}  // namespace velmarsk
