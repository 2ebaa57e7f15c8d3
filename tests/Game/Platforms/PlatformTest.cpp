/*
 * Checks what the platform code derives from the profile, the settings and the system: the device
 * id, the server list address and the language code. Options and content are set before the
 * manager is initialised.
 */
#include "Engine/Services/Sandbox/Sandbox.h"
#include "Game/Data/GlobalData.h"
#include "Game/Platforms/PlatformManager.h"
#include "Game/Platforms/PlatformNative.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

class PlatformTest : public EngineTest {
 protected:
  // Restarts first, so an id equal to the last one must have come from the profile and not from
  // memory.
  std::string DeviceIdOfANewRun() {
    Restart();
    PlatformManager::Instance().Init();
    return GlobalData::Instance().DeviceID();
  }
};

TEST_F(PlatformTest, DeviceIdBelongsToTheProfileUnlessTheServerGaveOne) {
  const std::string first = DeviceIdOfANewRun();
  EXPECT_EQ(DeviceIdOfANewRun(), first);
  GlobalData::Instance().DeviceIDByServer = "given";
  EXPECT_EQ(GlobalData::Instance().DeviceID(), "given");

  // Deleting the sandbox folder makes the next run a new player's.
  std::filesystem::remove_all(Sandbox::Folder());
  EXPECT_NE(DeviceIdOfANewRun(), first) << "the same seed must not give two players one account";

  options.isEditor = true;
  EXPECT_EQ(DeviceIdOfANewRun(), "");
}

TEST_F(PlatformTest, ServerListIsOnTheChosenHost) {
  AddContent("Settings.json", R"({"serverListHost": "https://a.example", "resourceHost": "",
                                  "serverListAlternateHost": "https://b.example:442"})");
  PlatformManager::Instance().Init();
  GlobalData::Instance().UrlAccIdx = 1;
  EXPECT_EQ(GlobalData::Instance().GetUrlServerList(), "https://b.example:442/serverlist/qmVorGlobalServerList");
  // Indexes 0 and 1 pick between two hosts; 2 is out of range and must throw.
  GlobalData::Instance().UrlAccIdx = 2;
  EXPECT_THROW(GlobalData::Instance().GetUrlServerList(), Error);
}

TEST_F(PlatformTest, LanguageTagsMapByTheirFirstMatch) {
  // zh-Hans-HK fits both by script and by region, and the script decides. A tag without a match
  // comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"zh-Hant-TW", "zh_tw"}, {"zh-Hans-HK", "zh_cn"}, {"ja-JP", "jp"}, {"in-ID", "id"}, {"ko-KR", "ko-KR"}};
  for (const auto& [tag, language] : cases) {
    EXPECT_EQ(PlatformNative::MapLanguage(tag), language);
  }
}

}  // namespace
}  // namespace velmarsk
