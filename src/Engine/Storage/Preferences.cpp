#include "Engine/Storage/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <sqlite3.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

/// How long the start and the shut-down wait for another process's lock. A frame never waits.
constexpr int kLockWaitMilliseconds = 500;

/// The file is not a store of ours, as opposed to one that cannot be reached just now.
class DamagedFile : public Error {
 public:
  using Error::Error;
};

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// An integer too large for an int is its decimal text, which is the stored form of a 64-bit number. Throws, naming
/// what it holds, for a blob, a null or a real too large for a float.
Preferences::Value ValueOf(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_TEXT) {
    return TextOf(row, column);
  }
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    return std::in_range<int>(value) ? Preferences::Value(static_cast<int>(value)) : std::to_string(value);
  }
  const double real = sqlite3_column_double(row, column);
  if (type == SQLITE_FLOAT && std::abs(real) <= std::numeric_limits<float>::max()) {
    return static_cast<float>(real);
  }
  if (type == SQLITE_FLOAT) {
    throw Error("a real of {}", real);
  }
  throw Error("{}", type == SQLITE_NULL ? "a null" : "a blob");
}

int Bind(sqlite3_stmt* statement, int index, int value) {
  return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
  return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

fs::path FreshNameBeside(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
    if (!fs::exists(fs::symlink_status(name))) {
      return name;
    }
  }
}

}  // namespace

/// The open file. Its methods throw.
class Preferences::Database {
 public:
  explicit Database(const fs::path& file) {
    fs::create_directories(fs::absolute(file).parent_path());
    if (fs::is_regular_file(file) && fs::file_size(file) == 1) {  // SQLite would take it for empty and write over it.
      throw DamagedFile("file is not a database");
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(fs::absolute(file).c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    // Closing must not write into a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }

  void WaitForLocks(int milliseconds) { sqlite3_busy_timeout(_connection.get(), milliseconds); }

  bool IsReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

  Values Read() {
    Values values;
    if (!Step(Prepare("SELECT 1 FROM pragma_table_info('prefs')"))) {
      return values;
    }
    const Statement rows = Prepare("SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
    while (Step(rows)) {
      std::string key = TextOf(rows.get(), 0);
      try {
        Value value = ValueOf(rows.get(), 1);
        values.emplace(std::move(key), std::move(value));
      } catch (const Error& kind) {
        // The row stays in the file until the game writes the key.
        Log::Warning("the stored value {} holds {}, which is no value of the game; it counts as missing", key,
                     kind.what());
      }
    }
    return values;
  }

  void Write(const Keys& keys, const Values& values) {
    if (!_hasWritten) {
      // With a write-ahead log a commit is one append that survives a kill, and it need not wait for the disk. Folding
      // the log into the file does wait, so that is left to the shut-down unless the log reaches 32 MB.
      Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8192;"
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
      _hasWritten = true;
    }
    try {
      Run("BEGIN IMMEDIATE");
      for (const std::string& key : keys) {
        WriteRow(key, values.at(key));
      }
      Run("COMMIT");
    } catch (...) {
      TryToRun("ROLLBACK");
      throw;
    }
  }

  /// Leaves one plain file, which unlike one with a log can still be read from a full or read-only disk.
  void FoldLogIn() {
    if (_hasWritten) {
      WaitForLocks(0);
      TryToRun("PRAGMA wal_checkpoint; PRAGMA journal_mode = DELETE");
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Check(int result) const {
    // Our statements are sound, so a plain error means that the table has another shape.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
      throw DamagedFile("{}", sqlite3_errmsg(_connection.get()));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
      throw Error("{}", sqlite3_errstr(result));
    }
  }

  int TryToRun(const char* sql) { return sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr); }
  void Run(const char* sql) { Check(TryToRun(sql)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// Whether there is a row to read.
  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
  }

  void WriteRow(const std::string& key, const Value& value) {
    const Statement upsert =
        Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    Check(Bind(upsert.get(), 1, key));
    Check(std::visit([&](const auto& held) { return Bind(upsert.get(), 2, held); }, value));
    Step(upsert);
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
  bool _hasWritten = false;
};

/// Runs `work`, and once more on a new file if this one proves damaged. A spell of trouble is reported once.
template <class Work>
bool Preferences::Attempt(Work work) {
  try {
    try {
      work();
    } catch (const DamagedFile& damage) {
      SetAside(damage.what());
      work();
    }
    _troubleReported = false;
    return true;
  } catch (const std::exception& error) {
    if (!std::exchange(_troubleReported, true)) {
      Log::Warning("cannot use {} for now ({}); changes are kept for the next try", _file.string(), error.what());
      OnTroubleBegins.CallGuarded("telling of trouble with the preferences");
    }
    return false;
  }
}

Preferences::Preferences() : Preferences(Host::Instance().profileFolder) {}

Preferences::Preferences(const fs::path& profileFolder) : _file(profileFolder / "prefs.sqlite") {
  Attempt([this] {
    auto database = std::make_unique<Database>(_file);
    database->WaitForLocks(kLockWaitMilliseconds);
    _values = database->Read();
    database->WaitForLocks(0);
    _database = std::move(database);
  });
}

Preferences::~Preferences() {
  if (_database) {
    _database->WaitForLocks(kLockWaitMilliseconds);
  }
  if (Commit() && _database) {
    _database->FoldLogIn();
  }
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Preferences::AllKeys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.size());
  for (const auto& [key, value] : _values) {
    keys.push_back(key);
  }
  return keys;
}

void Preferences::Set(std::string_view key, Value value) {
  if (const auto known = _values.find(key); known != _values.end() && known->second == value) {
    return;
  }
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed.emplace(key);
}

bool Preferences::Commit() {
  return _changed.empty() || Attempt([this] { WriteChanges(); });
}

void Preferences::WriteChanges() {
  if (!_database) {
    auto database = std::make_unique<Database>(_file);
    for (const auto& [key, value] : database->Read()) {
      _missedAtStart.insert(key);
    }
    _database = std::move(database);
    if (!_missedAtStart.empty()) {
      Log::Warning("{} could not be read at the start, so this run leaves the values in it as they are",
                   _file.string());
    }
  } else if (_database->IsReadOnly()) {  // A connection stays read-only even once the disk no longer is.
    _database = std::make_unique<Database>(_file);
  }
  std::erase_if(_changed, [this](const std::string& key) { return _missedAtStart.contains(key); });
  _database->Write(_changed, _values);
  _changed.clear();
}

void Preferences::SetAside(std::string_view reason) {
  _database.reset();
  for (const auto& [key, value] : _values) {
    _changed.insert(key);
  }
  const fs::path aside = FreshNameBeside(_file);
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (const fs::path part = _file.string() + suffix; fs::exists(part)) {
      fs::rename(part, aside.string() + suffix);
    }
  }
  _missedAtStart.clear();
  Log::Warning("{} is unreadable ({}); it is kept as {} and a new one is begun", _file.string(), reason,
               aside.filename().string());
}

}  // namespace velmarsk
