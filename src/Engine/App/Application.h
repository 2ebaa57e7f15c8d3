#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace velmarsk {

class ProfileLock;

struct ApplicationOptions {
  std::filesystem::path contentFolder;
  std::filesystem::path profileFolder;
  /// Without one, every run differs.
  std::optional<uint64_t> seed;
  /// Unix milliseconds at which a virtual wall clock starts; without it the system's clock is used.
  std::optional<int64_t> virtualClock;
  bool isEditor = false;
  bool isDebugBuild = false;
  /// Whether to open the sound device. Without it everything plays in silence.
  bool sound = false;
};

/// One run of the engine, from construction to destruction; one at a time. It has no display and no clock of its own:
/// the window, the scenario runner or a test feeds it input and tells it how long each frame took.
class Application {
 public:
  /// Throws when the content folder is missing, or another copy of the game is using the profile.
  explicit Application(const ApplicationOptions& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Sends the quit notice, destroys the scene, saves the preferences and tears down every singleton.
  ~Application();

  /// Runs everything of one frame but the drawing.
  void RunFrame(float seconds);

  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

 private:
  /// Taken before anything reads the profile, and let go of after the preferences are saved.
  std::unique_ptr<ProfileLock> _profileLock;
  bool _paused = false;
};

}  // namespace velmarsk
