/*
 * Runs the asset catalogue against a local server: it looks for a new catalogue, downloads the
 * groups that changed and reads them back through Assets. Publish serves a set of files with a
 * catalogue that gives their sizes and digests. Check, Update and Download then take the steps in
 * the order the code needs, each using the result of the one before. The tests cover progress,
 * caching, broken replies, bad names and redirection to shipped copies.
 */
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Assets/Assets.h"
#include "Support/NetworkTest.h"

namespace velmarsk {
namespace {

using ::testing::Each;
using ::testing::SizeIs;

class AssetCatalogueTest : public NetworkTest {
 protected:
  using Files = std::vector<std::pair<std::string, std::string>>;

  AssetCatalogueTest() { Catalogue().Initialize(address); }

  static AssetCatalogue& Catalogue() { return AssetCatalogue::Instance(); }

  void Publish(const Files& files) {
    std::vector<std::string> groups;
    for (const auto& [file, bytes] : files) {
      groups.push_back(
          fmt::format(R"({{"file": "{}", "size": {}, "sha256": "{}"}})", file, bytes.size(), Sha256(bytes)));
      server.Serve("/pack/" + file, {bytes});
    }
    server.Serve("/pack/catalogue.json", {fmt::format(R"({{"groups": [{}]}})", fmt::join(groups, ","))});
  }

  std::vector<std::string> Check() { return Await(Catalogue().CheckForUpdates()); }
  // Throws if there is nothing to update, so callers must have published a change.
  AssetLocator Update() { return Catalogue().Update(Check()).at(0); }

  // Returns after success or failure alike; the caller has to ask which it was.
  std::unique_ptr<GroupDownload> Download(const AssetLocator& locator) {
    auto download = Catalogue().Download(locator);
    RunUntil([&] { return download->IsDone() || download->HasFailed(); });
    return download;
  }

  // Initialised before the constructor's body, which passes it to Initialize; the server belongs
  // to the base class and already exists.
  const std::string address = server.Url("/pack/catalogue.json");
};

TEST_F(AssetCatalogueTest, GroupsArriveWithProgressAndCoverTheBuiltInContentInLaterRunsToo) {
  // Publish relies on this function for its digests, so it is first held against a known answer.
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string big(3000, 'x');
  AddContent("Text/news.txt", "old");
  Publish({{"Text/news.txt", "new"}, {"big one", big}});
  // The name is requested with its space escaped. At this speed the 3000 bytes take over half a
  // second, leaving time to see a partial download.
  server.Serve("/pack/big%20one", {.body = big, .bytesPerSecond = 5000});

  const AssetLocator locator = Update();
  EXPECT_EQ(Catalogue().DownloadSize(locator), 3003);
  const auto download = Catalogue().Download(locator);
  RunUntil([&] { return download->Share() > 0.1f; });
  EXPECT_LT(download->DownloadedBytes(), 3003);
  // A group cannot be read before it has arrived in full.
  EXPECT_FALSE(Assets::ReadBytes("big one"));
  RunUntil([&] { return download->IsDone(); });
  EXPECT_EQ(download->Share(), 1);
  EXPECT_EQ(Assets::ReadBytes("big one"), big);
  EXPECT_THAT(Check(), IsEmpty());

  Restart();
  Catalogue().Initialize("");
  EXPECT_THAT(Check(), IsEmpty());
  // The downloaded copy outlives the restart and still covers the built-in "old".
  EXPECT_EQ(Assets::ReadBytes("Text/news.txt"), "new");
}

TEST_F(AssetCatalogueTest, ALaterCatalogueFetchesOnlyWhatChangedAndDropsWhatItNoLongerLists) {
  Publish({{"same", "1"}, {"changed", "22"}, {"dropped", "333"}});
  Download(Update());

  Publish({{"same", "1"}, {"changed", "44"}, {"empty", ""}});
  // Any attempt to fetch the unchanged group again would now fail the download.
  server.Serve("/pack/same", {.status = 500});
  const AssetLocator locator = Update();
  // Only "44" counts. It is as long as the "22" it replaces, so the change shows in the digest,
  // not in the size.
  EXPECT_EQ(Catalogue().DownloadSize(locator), 2);
  // An empty group has nothing to fetch and can be read before the download.
  EXPECT_EQ(Assets::ReadBytes("empty"), "");
  EXPECT_TRUE(Download(locator)->IsDone());
  EXPECT_EQ(Assets::ReadBytes("changed"), "44");
  EXPECT_FALSE(Assets::ReadBytes("dropped"));
}

TEST_F(AssetCatalogueTest, AGroupThatIsNotWhatTheCatalogueSaysFailsTheDownloadAndIsAskedForAgain) {
  Publish({{"group", "genuine"}});
  // In turn: the right length with wrong bytes, too long, too short, the right bytes with an error
  // status, and a connection cut after three bytes.
  const LoopbackServer::Reply replies[] = {
      {"forgery"}, {"genuine+"}, {"gen"}, {.body = "genuine", .status = 500}, {.body = "genuine", .cutAfter = 3}};
  for (const LoopbackServer::Reply& reply : replies) {
    server.Serve("/pack/group", reply);
    // Update works again in each round because a failed group still counts as out of date.
    const auto download = Download(Update());
    EXPECT_FALSE(download->IsDone());
    EXPECT_THAT(download->Failure(), HasSubstr("'group'"));
    // Nothing of a failed download may stay behind, not even a part.
    EXPECT_TRUE(std::filesystem::is_empty(AssetGroup::CacheFolder()));
  }
}

TEST_F(AssetCatalogueTest, UnsafeFileNamesAreRefusedAndNeverFetched) {
  const std::string outside = options.profileFolder / "outside";
  Files files = {{"good", "x"}};
  for (const char* name :
       {"", "..", "../outside", "a/../../outside", outside.c_str(), "a/", ".", "a\\u0000b", "good"}) {
    files.emplace_back(name, "x");
  }
  Publish(files);

  EXPECT_TRUE(Download(Update())->IsDone());
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(files.size() - 1), Each(HasSubstr("refused asset group"))));
  // One request for the catalogue and one for the first "good".
  EXPECT_THAT(server.Requests(), SizeIs(2));
  EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(AssetCatalogueTest, ACatalogueThatCannotBeReadIsAnErrorAndLeavesTheCache) {
  Publish({{"kept", "x"}});
  Download(Update());
  // The size 1e300 fits no integer type, and the last reply nests 100,000 arrays, enough to
  // exhaust the stack of a parser that recurses without a limit.
  const LoopbackServer::Reply replies[] = {{.status = 404},
                                           {"<html>"},
                                           {R"({"groups": null})"},
                                           {R"({"groups": [{"file": "a", "size": 1e300, "sha256": ""}]})"},
                                           {std::string(100'000, '[') + std::string(100'000, ']')}};
  for (const LoopbackServer::Reply& reply : replies) {
    server.Serve("/pack/catalogue.json", reply);
    EXPECT_THAT(ErrorOf([&] { Check(); }), HasSubstr(address));
  }
  // The group from the earlier download survives each bad catalogue.
  EXPECT_TRUE(Assets::ReadBytes("kept"));
}

TEST_F(AssetCatalogueTest, ARedirectedGroupComesFromItsShippedCopyUnlessThatIsOutOfDate) {
  AddContent("Catalogue/ResCache/current", "shipped");
  AddContent("Catalogue/ResCache/stale", "old");
  Publish({{"Text/current", "shipped"}, {"Text/stale", "new"}});
  // Sends each group to the shipped file with the same last name part, so "Text/current" is looked
  // for as "ResCache/current".
  Catalogue().SetRedirect([](const AssetGroup& group) {
    return std::filesystem::path(AssetCatalogue::kRuntimeFolder) / "ResCache" /
           std::filesystem::path(group.key).filename();
  });

  const AssetLocator locator = Update();
  EXPECT_EQ(Assets::ReadBytes("Text/current"), "shipped");
  // Only "stale" is left to fetch. Its shipped copy has the same three-byte length, so it must be
  // the contents that give it away.
  EXPECT_EQ(Catalogue().DownloadSize(locator), 3);
  Download(locator);
  EXPECT_EQ(Assets::ReadBytes("Text/stale"), "new");
}

}  // namespace
}  // namespace velmarsk
