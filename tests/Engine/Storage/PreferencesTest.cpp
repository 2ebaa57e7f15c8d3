/*
 * Checks that preferences reach their SQLite file whole, keep their kinds, and survive kills,
 * locks, failed commits and unreadable files. The store is driven through the running engine or as
 * a short-lived object of its own, while a second connection looks at the file or gets in the way.
 * That connection sees only what was committed. Log messages are collected, as several tests
 * require that trouble is reported exactly once.
 */
#include <csignal>

#include <sqlite3.h>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

/// Another program's view of the file.
class Outsider {
 public:
  // Opening creates the file if there is none.
  explicit Outsider(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_connection); }
  ~Outsider() { sqlite3_close(_connection); }

  /// The first column of each row.
  std::vector<std::string> Run(const char* sql) {
    // SQLite calls back once per row. The lambda captures nothing, so that it converts to a C
    // function pointer, and gets the list through the void pointer; returning 0 asks for the next
    // row.
    std::vector<std::string> rows;
    const auto collect = [](void* list, int, char** cells, char**) {
      static_cast<std::vector<std::string>*>(list)->emplace_back(cells[0]);
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(_connection, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(_connection);
    return rows;
  }
  // quote() shows the kind of a value, as '250' is text and 250 a number. It also turns NULL into
  // text, which matters because a null cell cannot become a std::string.
  std::vector<std::string> Rows() { return Run("SELECT key || '=' || quote(value) FROM prefs ORDER BY key"); }

 private:
  sqlite3* _connection = nullptr;
};

class PreferencesTest : public EngineTest {
 protected:
  PreferencesTest() {
    Log::Listeners() += {&_listening, [this](Log::Level, std::string_view message) { log.emplace_back(message); }};
  }

  // Fetched anew at each use, so no reference is held across a Restart.
  static Preferences& Store() { return Preferences::Instance(); }

  const std::filesystem::path file = options.profileFolder / "prefs.sqlite";
  std::vector<std::string> log;

 private:
  Tracked _listening;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndReachTheFileAtTheEndOfTheFrameAndAtShutDown) {
  Store().SetString("level", "replaced");
  Store().SetInt("level", -7);
  Store().SetFloat("volume", 1);
  Store().SetString("gold", "250");
  RunFrames();
  EXPECT_THAT(Outsider(file).Rows(), ElementsAre("gold='250'", "level=-7", "volume=1.0"));

  // Three bytes for the character, then a quote, a zero byte and an x. The length must be given,
  // or the string would end at the zero.
  const std::string odd("雪'\0x", 6);
  Store().SetString("odd", odd);
  Store().SetString("empty", "");
  Store().SetFloat("tenth", 0.1f);
  Restart();

  EXPECT_EQ(Store().GetInt("level"), -7);
  EXPECT_EQ(Store().GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Store().GetString("odd"), odd);
  EXPECT_EQ(Store().GetString("empty"), "");
  EXPECT_TRUE(Store().Has("gold"));
  // Kinds are not converted: text that looks like a number is not an int, and neither is the float
  // 1.
  EXPECT_FALSE(Store().GetInt("gold"));
  EXPECT_FALSE(Store().GetInt("volume"));
  EXPECT_FALSE(Store().Find("missing"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, AKillLosesOnlyWhatWasNotCommitted) {
  // Shuts down the engine's own store, so that only the stores made below use the file.
  application.reset();
  const auto playAndDie = [this] {
    Preferences store(options.profileFolder);
    store.SetInt("gold", 1);
    store.Commit();
    store.SetInt("gold", 2);
    std::raise(SIGKILL);
  };
  // The statement runs in a child process. SIGKILL cannot be caught and no destructor runs, so the
  // uncommitted 2 is lost.
  EXPECT_EXIT(playAndDie(), ::testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(Preferences(options.profileFolder).GetInt("gold"), 1);
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAsideUntouched) {
  // The long value makes the file larger than the 9000 bytes that are kept of it.
  Store().SetString("long", std::string(20'000, 'x'));
  application.reset();
  const std::string cutShort = ReadFile(file).substr(0, 9000);
  std::filesystem::remove(file);
  // A valid database, but its table has the wrong columns.
  Outsider(file).Run("CREATE TABLE prefs(other)");

  int number = 0;
  for (const std::string& bytes : {ReadFile(file), cutShort, std::string(500, '?'), std::string("?")}) {
    WriteFile(file, bytes);
    // The temporary store is destroyed at the end of this statement, which writes the value.
    Preferences(options.profileFolder).SetInt("fresh", ++number);

    // The number rises with each file, so an earlier one that was set aside is not overwritten.
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), number)), bytes);
    EXPECT_THAT(Outsider(file).Rows(), ElementsAre(fmt::format("fresh={}", number)));
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("is unreadable")));
  }
}

TEST_F(PreferencesTest, ChangesWaitOutALockWhichIsReportedOnce) {
  Store().SetInt("gold", 1);
  RunFrames();
  Outsider outsider(file);
  // Takes the write lock, which makes commits by the store fail until the COMMIT.
  outsider.Run("BEGIN IMMEDIATE");

  Store().SetInt("gold", 1);
  EXPECT_TRUE(Store().Commit()) << "the same value is no change";
  int troubles = 0;
  Tracked counting;
  Store().OnTroubleBegins = {&counting, [&troubles] { ++troubles; }};
  Store().SetInt("gold", 2);
  // Three frames and the explicit commit all fail, yet they count as one spell with one message.
  RunFrames(3);
  EXPECT_FALSE(Store().Commit());
  EXPECT_THAT(log, ElementsAre(HasSubstr("locked")));
  EXPECT_EQ(troubles, 1) << "once for the spell";

  outsider.Run("COMMIT");
  RunFrames();
  EXPECT_THAT(outsider.Rows(), ElementsAre("gold=2"));
  outsider.Run("BEGIN IMMEDIATE");
  Store().SetInt("gold", 3);
  RunFrames();
  EXPECT_EQ(troubles, 2) << "a new spell after a commit got through";
  outsider.Run("COMMIT");
}

TEST_F(PreferencesTest, ACommitThatFailsHalfWayWritesNothing) {
  Store().SetInt("gold", 100);
  RunFrames();
  Outsider outsider(file);
  // FAIL stops the statement but does not undo what the transaction did before, so the store has
  // to roll back itself.
  outsider.Run("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'sword' BEGIN SELECT raise(FAIL, ''); END");

  Store().SetInt("gold", 0);
  Store().SetInt("sword", 1);
  EXPECT_FALSE(Store().Commit());
  EXPECT_THAT(outsider.Rows(), ElementsAre("gold=100"));

  outsider.Run("DROP TRIGGER refuse");
  // The failed commit kept both changes pending, so they need not be set again.
  EXPECT_TRUE(Store().Commit());
  EXPECT_THAT(outsider.Rows(), ElementsAre("gold=0", "sword=1"));
}

TEST_F(PreferencesTest, ARunThatCouldNotReadTheSaveDoesNotReplaceItWithDefaults) {
  Preferences(options.profileFolder).SetInt("gold", 50'000);
  Outsider outsider(file);
  outsider.Run("BEGIN EXCLUSIVE");
  Restart();  // a run that starts while another program holds the file

  // The locked save yields no value, so this sets the default of 100. Once the file can be read,
  // its 50000 wins, while the key it does not have is added.
  Store().SetInt("gold", Store().GetInt("gold").value_or(100));
  Store().SetInt("new", 1);
  RunFrames();
  outsider.Run("COMMIT");
  RunFrames();

  EXPECT_THAT(outsider.Rows(), ElementsAre("gold=50000", "new=1"));
}

TEST_F(PreferencesTest, RowsOfUnknownKindsAreToldOfAndLeftAloneAndALargeIntegerIsItsText) {
  Outsider outsider(file);
  // The table can be created here because the running store has not written anything yet.
  outsider.Run(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs VALUES('blob', x'01'), ('huge', 5000000000), ('null', NULL), ('vast', 1e300)");
  Restart();

  EXPECT_FALSE(Store().Has("blob") || Store().Has("null") || Store().Has("vast"));
  // Too large for a 32 bit int, whose limit is 2147483647, so it is offered as text and not
  // reported.
  EXPECT_EQ(Store().GetString("huge"), "5000000000");
  EXPECT_THAT(log,
              ElementsAre(AllOf(HasSubstr("blob"), HasSubstr("a blob")), AllOf(HasSubstr("null"), HasSubstr("a null")),
                          AllOf(HasSubstr("vast"), HasSubstr("a real of 1e+300"))));
  Store().SetInt("ours", 1);
  Restart();

  // The later commit leaves the foreign rows as they were; huge is still an integer in the file.
  EXPECT_THAT(outsider.Rows(), ElementsAre("blob=X'01'", "huge=5000000000", "null=NULL", "ours=1", "vast=1.0e+300"));
}

}  // namespace
}  // namespace velmarsk
