#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/ProfileLock.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

using ::testing::HasSubstr;

class ProfileLockTest : public EngineTest {};

TEST_F(ProfileLockTest, ASecondCopyCannotTakeAProfileInUseUntilTheFirstLetsGo) {
  try {
    ProfileLock second(options.profileFolder);
    FAIL() << "the running application holds its profile";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr(options.profileFolder.string()));
  }
  TemporaryFolder other;
  std::optional<ProfileLock> first;
  first.emplace(other.Path() / "profile");
  EXPECT_THROW(ProfileLock(other.Path() / "profile"), Error);
  first.reset();
  EXPECT_NO_THROW(ProfileLock(other.Path() / "profile"));
}

TEST_F(ProfileLockTest, AProfileWhereNoLockCanBeMadeIsOnlyWarnedOf) {
  std::vector<std::string> log;
  Tracked listening;
  Log::Listeners() += {&listening, [&](Log::Level, std::string_view message) { log.emplace_back(message); }};
  TemporaryFolder other;
  std::ofstream(other.Path() / "file") << "not a folder";
  EXPECT_NO_THROW(ProfileLock(other.Path() / "file" / "profile"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("nothing keeps another copy of the game off this profile"));
}

}  // namespace
}  // namespace velmarsk
