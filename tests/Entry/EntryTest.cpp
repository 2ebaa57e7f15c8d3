#include "Core/Json/JsonTool.h"
#include "Core/View/ComponentBase.h"
#include "Engine/Assets/AssetGroup.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/UI/Image.h"
#include "Entry/Entry.h"
#include "Support/NetworkTest.h"
#include "drive/Screen.h"

namespace velmarsk {
namespace {

class EntryTest : public NetworkTest {
 protected:
  EntryTest() {
    AddContent("Scenes/Login.xml",
               R"(<Scene><CommonTipsBase name="View"><Label name="TipsText"/></CommonTipsBase></Scene>)");
    Json settings = Json::parse(*Assets::ReadBytes("Settings.json"));
    settings["assetCatalogue"] = server.Url("/catalogue.json");
    AddContent("Settings.json", JsonTool::ToText(settings));
    Log::Listeners() += {this, [this](Log::Level, std::string_view message) { log += fmt::format("{}\n", message); }};
  }

  /// Lists a group with these bytes, and has the server answer for it with `reply`.
  void Publish(const std::string& file, const std::string& bytes, LoopbackServer::Reply reply) {
    _groups.push_back({{"file", file}, {"size", bytes.size()}, {"sha256", Sha256(bytes)}});
    server.Serve("/catalogue.json", {JsonTool::ToText({{"groups", _groups}})});
    server.Serve("/" + file, std::move(reply));
  }

  void Boot(bool checkForUpdates) {
    BootOptions::Instance().FORCE_TEST = !checkForUpdates;
    Scene::Instance().Load("Boot");
    RunFrames();
  }
  void RunUntilLogin() {
    RunUntil([] { return Scene::Instance().Name() == "Login"; });
  }
  static std::string TextOf(std::string_view path) { return Screen::TextOf(*Screen::Single(path)); }

  std::string log;

 private:
  Json _groups = Json::array();
};

TEST_F(EntryTest, ANormalStartAndTheEditorGoStraightToTheLoginSceneWithTheViewsRegistered) {
  for (const bool isEditor : {false, true}) {
    options.isEditor = isEditor;
    Restart();
    Boot(/*checkForUpdates=*/isEditor);
    EXPECT_THAT(TextOf("TextVersion"), ::testing::MatchesRegex(isEditor ? "" : R"([0-9.]+_[0-9]+_1\.0\.52)"));
    RunUntilLogin();
    EXPECT_TRUE(Scene::Instance().FindComponent<ComponentBase>()->UILogic());
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(EntryTest, AnUpdateIsDownloadedBehindTheBarAndNotAgain) {
  const std::string news(150'000, 'n');
  Publish("News.txt", news, {.body = news, .bytesPerSecond = 100'000});
  Publish("Deep/Shipped.txt", "shipped", {.status = 404});
  AddContent("Catalogue/ResCache/ResCache.json", R"(["Deep/Shipped.txt"])");
  AddContent("Catalogue/ResCache/Shipped.txt", "shipped");

  Boot(true);
  const Ref<Image> bar = Scene::Instance().Find("Boot")->Find("Update/Progress/Fill")->GetComponent<Image>();
  RunUntil([&] { return bar->IsRunning() && bar->fillAmount > 0.4f; });
  EXPECT_EQ(TextOf("TextDes"), "Updating...");
  EXPECT_THAT(TextOf("TextProgress"), ::testing::EndsWith("K/150K"));
  TakeScreenshot().SavePng("update.png");
  RunUntilLogin();
  EXPECT_EQ(Assets::ReadBytes("News.txt"), news);
  EXPECT_EQ(Assets::ReadBytes("Deep/Shipped.txt"), "shipped");
  EXPECT_THAT(log, HasSubstr("完成"));

  Restart();
  Boot(true);
  RunUntilLogin();
  EXPECT_THAT(log, HasSubstr("没有需要更新的资源"));
}

TEST_F(EntryTest, ATamperedGroupIsRefusedAndTheGameStartsWithoutIt) {
  Publish("News.txt", "honest", {"forged"});
  Boot(true);
  RunUntilLogin();

  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("hot update failed"), HasSubstr("News.txt"))));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("完成")));
  EXPECT_FALSE(Assets::ReadBytes("News.txt"));
}

TEST_F(EntryTest, TheSizeLineChangesItsUnitAboveTwoMillionBytes) {
  Boot(false);
  const Ref<Entry> entry = Scene::Instance().FindComponent<Entry>();
  entry->Object().Find("Update")->SetActive(true);
  const std::tuple<float, float, std::string> cases[] = {
      {750'000, 1'500'000, "750K/1500K"},
      {1'234'567, 3'456'789, "1.23M/3.46M"},
      {2'500'000, 2'000'000, "2000K/2000K"},
  };
  for (const auto& [done, total, text] : cases) {
    entry->SetProgress(done, total);
    EXPECT_EQ(TextOf("TextProgress"), text);
  }
}

}  // namespace
}  // namespace velmarsk
