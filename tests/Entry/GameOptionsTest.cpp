/*
 * Feeds command lines to ReadGameOptions and checks the login options it leaves for
 * TakeLoginOptions. Those options travel apart from the ApplicationOptions argument: reading
 * stores them and taking hands them over once, so every check reads first and takes after.
 */
#include <gmock/gmock.h>

#include "Entry/GameOptions.h"

namespace velmarsk {
namespace {

using ::testing::HasSubstr;

LoginOptions Read(std::vector<std::string> words) {
  ApplicationOptions options;
  ReadGameOptions(std::move(words), options);
  return TakeLoginOptions();
}

TEST(GameOptionsTest, TheLoginOptionsSayWhetherAndWhereToLogIn) {
  // No value differs from an empty one: without the option devLogin is unset, and the bare option
  // gives "". Only the "=" form carries a text, so a following "--seed" is not swallowed.
  EXPECT_EQ(Read({"--seed", "3"}).devLogin, std::nullopt);
  EXPECT_EQ(Read({"--dev-login"}).devLogin, "");
  EXPECT_EQ(Read({"--dev-login", "--seed", "3"}).devLogin, "");
  EXPECT_EQ(Read({"--dev-login=abc"}).devLogin, "abc");

  const LoginOptions hosts =
      Read({"--dev-login", "--server", "ws://10.0.0.2:9000", "--server-list=https://example.org/list"});
  EXPECT_EQ(hosts.server, "ws://10.0.0.2:9000");
  EXPECT_EQ(hosts.serverList, "https://example.org/list");

  // Each command line starts afresh, and what was taken is gone.
  Read({"--dev-login=abc"});
  EXPECT_EQ(Read({}).devLogin, std::nullopt);
  EXPECT_EQ(TakeLoginOptions().devLogin, std::nullopt);
}

TEST(GameOptionsTest, ABadAddressIsRefusedWithItsOption) {
  const struct {
    std::vector<std::string> words;
    std::string_view error;
  } cases[] = {
      {{"--server", "http://127.0.0.1:8801"}, "--server"},
      {{"--server-list", "ws://127.0.0.1/list"}, "--server-list"},
      {{"--dev-login=a", "--dev-login=b"}, "--dev-login"},
  };
  for (const auto& bad : cases) {
    try {
      // A refused line throws here, so the failure below is reached only when the bad value was
      // accepted.
      Read(bad.words);
      ADD_FAILURE() << bad.words.front() << " was taken";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(bad.error));
    }
  }
}

}  // namespace
}  // namespace velmarsk
