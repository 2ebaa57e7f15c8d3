#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Base/Action.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// The values that outlast the process, kept in "prefs.sqlite" in the profile folder. Reads come from memory, and the
/// application commits the changes of each frame as one transaction.
///
/// Trouble with the file is logged as a warning and never thrown. A damaged file is renamed, and a new one begun. While
/// the file is locked or the disk refuses, changes wait for the next commit.
class Preferences : public Singleton<Preferences> {
 public:
  using Value = std::variant<int, float, std::string>;

  /// The store of the running application's profile.
  Preferences();
  /// The store of any profile, for a tool that seeds or checks it while no application runs.
  explicit Preferences(const std::filesystem::path& profileFolder);
  /// Commits.
  ~Preferences() override;

  bool Has(std::string_view key) const { return _values.contains(key); }
  std::optional<Value> Find(std::string_view key) const;
  std::vector<std::string> AllKeys() const;
  /// Replaces what the key held, of whatever kind.
  void Set(std::string_view key, Value value);

  // A getter gives nothing for a key that is missing or holds another kind.
  std::optional<int> GetInt(std::string_view key) const { return Get<int>(key); }
  std::optional<float> GetFloat(std::string_view key) const { return Get<float>(key); }
  std::optional<std::string> GetString(std::string_view key) const { return Get<std::string>(key); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  /// Writes all changes or none, and tells whether they are now in the file. Without changes it does nothing.
  bool Commit();

  /// Whether the last try to use the file failed, so that changes live in memory only.
  bool IsInTrouble() const { return _troubleReported; }
  /// Raised when a spell of trouble with the file begins (a full or read-only disk, a lock held too long): from then on
  /// the changes live in memory only, until a commit gets through.
  Action OnTroubleBegins;

 private:
  class Database;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  template <class Work>
  bool Attempt(Work work);
  void WriteChanges();
  void SetAside(std::string_view reason);

  std::filesystem::path _file;
  std::unique_ptr<Database> _database;
  Values _values;
  Keys _changed;
  /// The keys of a file that could not be read at the start. The game has gone on from its defaults for these, and
  /// writing them would wipe out the player's progress, so in this run they change in memory only.
  Keys _missedAtStart;
  bool _troubleReported = false;
};

}  // namespace velmarsk
