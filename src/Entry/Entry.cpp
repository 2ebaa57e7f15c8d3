/*
 * Boots the game in a coroutine that WhenStarted launches. Boot first updates the content if it
 * should, then runs the start hooks and asks for the login scene. UpdateContent finds what has
 * changed and awaits one DownloadGroups after another, which draws the progress as the frames go
 * by. The panel appears only when there is something to update.
 */
#include "Entry/Entry.h"

#include "Core/Json/JsonTool.h"
#include "Core/Settings.h"
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Entry/CodePackage.h"

namespace velmarsk {
namespace {

/// The folder of the groups that ship with the game, and the name of their list.
constexpr std::string_view CacheingName = "ResCache";

std::string ShippedPath(std::string_view fileName) {
  return fmt::format("{}/{}/{}", AssetCatalogue::kRuntimeFolder, CacheingName, fileName);
}

std::vector<std::string> ReadShippedGroups() {
  std::vector<std::string> keys;
  Guard(CacheingName, [&] {
    const std::optional<std::string> text = Assets::ReadBytes(ShippedPath(CacheingName), ".json");
    // Assigned only once the list is both read and parsed, so a failure leaves `keys` empty, and
    // then no group is redirected.
    keys = JsonTool::Read<std::vector<std::string>>(
        JsonTool::DeserializeObject(text ? *text : throw Error("the list is missing")));
  });
  return keys;
}

/// Takes a group that ships with the game from its local copy.
AssetCatalogue::Redirect RedirectShipped(std::vector<std::string> bundleCacheList) {
  return [shipped = std::move(bundleCacheList)](const AssetGroup& group) {
    const bool isShipped = std::ranges::count(shipped, group.key) > 0;
    // Only the last part of the key names the local file: "a/b/c" gives "c". Without a slash,
    // rfind returns npos, which plus 1 is 0, so the whole key is used.
    return isShipped ? ShippedPath(group.key.substr(group.key.rfind('/') + 1)) : group.address;
  };
}

}  // namespace

std::string Entry::GetVersion() {
  return Host::Instance().version;
}

int Entry::GetVersionCode() {
  return Host::Instance().versionCode;
}

void Entry::SetProgress(float cur, float total) const {
  // A total of 0 gives an empty bar in place of a division by zero.
  _bar->fillAmount = total > 0 ? std::min(cur / total, 1.0f) : 0;

  const bool inMillions = total > 2'000'000;
  // The total picks the unit for both numbers. Dividing, rounding and dividing by 100 leaves two
  // decimals: 2,500,000 becomes 250 and then 2.5M, while a total of exactly 2,000,000 still reads
  // 2000K.
  const auto inUnits = [&](float bytes) { return std::nearbyint(bytes / (inMillions ? 10000.0f : 10.0f)) / 100; };
  _textProgress->SetText(
      fmt::format("{0}{2}/{1}{2}", inUnits(std::min(cur, total)), inUnits(total), inMillions ? 'M' : 'K'));
}

void Entry::SetVersion(std::string text) const {
  _textVersion->SetText(std::move(text));
}

void Entry::SetTextDes(std::string text) const {
  _textDes->SetText(std::move(text));
}

void Entry::WhenStarted() {
  _base->SetActive(false);
  StartRoutine(Boot());
}

Task<> Entry::Boot() {
  // FORCE_TEST is true by default, so the update runs only where it has been switched off.
  if (!Host::Instance().isEditor && !BootOptions::Instance().FORCE_TEST) {
    co_await UpdateContent();
  }
  SetTextDes("Ready to Enter the Game...");
  RunStartHooks();
  Scene::Instance().Load(_loginSceneRef);
}

Task<> Entry::UpdateContent() {
  AssetCatalogue& catalogue = AssetCatalogue::Instance();
  catalogue.SetRedirect(RedirectShipped(ReadShippedGroups()));
  catalogue.Initialize(Settings::Get("assetCatalogue"));
  const std::vector<std::string> changed = co_await catalogue.CheckForUpdates();
  if (changed.empty()) {
    Log::Info("没有需要更新的资源");
    co_return;
  }

  _base->SetActive(true);
  SetVersion("");
  _textProgress->SetText("");
  _bar->fillAmount = 0;
  SetTextDes("Check Update Data...");

  // The list must outlive the downloads: DownloadGroups holds a mere reference to its locator
  // across frames. Awaiting each one here keeps that reference good.
  const std::vector<AssetLocator> locators = catalogue.Update(changed);
  Log::Info("需要更新:{0}个资源", locators.size());
  for (const AssetLocator& locator : locators) {
    Log::Info("开始下载资源:{0}", locator.id);
    // A failed download is passed over, and the loop goes on with the next locator.
    if (co_await DownloadGroups(locator)) {
      Log::Info("下载资源:{0}完成", locator.id);
    }
  }
}

Task<bool> Entry::DownloadGroups(const AssetLocator& locator) {
  const int64_t size = AssetCatalogue::Instance().DownloadSize(locator);
  Log::Info("更新:{0}资源,总大小:{1}", locator.id, size);
  // With nothing to fetch this counts as success, and no download is started.
  if (size < 1) {
    co_return true;
  }

  SetTextDes("Updating...");
  constexpr float kVisibleGrowth = 1.01f;
  const std::unique_ptr<GroupDownload> download = AssetCatalogue::Instance().Download(locator);
  float drawnShare = 0;
  while (!download->IsDone()) {
    if (download->HasFailed()) {
      Log::Error("hot update failed: {}", download->Failure());
      co_return false;
    }
    // Redraws only when the share has grown by more than a hundredth of the one last drawn: after
    // 0.50 the next is drawn above 0.505. The first share above 0 is drawn at once.
    if (drawnShare * kVisibleGrowth < download->Share()) {
      drawnShare = download->Share();
      SetProgress(static_cast<float>(download->DownloadedBytes()), static_cast<float>(size));
    }
    // Gives the frame back; without this the loop would hold up the very frame it runs in.
    co_await Wait::Frame();
  }
  co_return true;
}

// A hook that a package lacks is skipped. Init runs before the version hook, whose text is joined
// to the host's version and code, as in "1.2_34_text". In the editor the version hook is not
// called.
void Entry::RunStartHooks() const {
  for (const CodePackage& package : CodePackage::WithLabel(_hotUpdateDllLabelRef)) {
    if (const auto init = package.hooks.find("BeforeLogin::Init"); init != package.hooks.end()) {
      init->second();
    }
    const auto gameVersion = package.hooks.find("GlobalData::ShowGameVersion");
    if (gameVersion != package.hooks.end() && !Host::Instance().isEditor) {
      SetVersion(fmt::format("{}_{}_{}", GetVersion(), GetVersionCode(), gameVersion->second()));
    }
  }
}

}  // namespace velmarsk
