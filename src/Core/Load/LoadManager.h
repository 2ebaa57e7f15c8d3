#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Frame/MonoManager.h"
#include "Core/Load/AssetCacheManager.h"
#include "Engine/Assets/Assets.h"

namespace velmarsk {

// What `cache` takes.
inline constexpr bool kCached = true;
inline constexpr bool kUncached = false;

enum class ResType { PREFAB = 1, TEXTURE2D = 2, AUDIOCLIP = 3 };

struct LoadResItem {
  ResType Type;
  std::string Path;
  bool Cache;
};

/// Loads assets by resource path, at once or over a frame. A missing asset is null, and no error.
class LoadManager : public Singleton<LoadManager> {
 public:
  /// There is nothing to prepare: the pack is mounted before the game starts.
  void Init() {}

  template <class T>
  AssetPtr<T> Load(std::string_view name, bool cache = kUncached) {
    if (AssetPtr<T> cached = AssetCacheManager::Instance().GetCache<T>(name)) {
      return cached;
    }
    AssetPtr<T> asset = Assets::Load<T>(name);
    if (cache) {
      AssetCacheManager::Instance().AddCache(name, asset);
    }
    return asset;
  }

  /// A cached asset reaches `callback` before this returns, any other in a later frame. A malformed one is logged and
  /// arrives as null.
  template <class T>
  void LoadAsync(std::string_view name, ActionOf<const AssetPtr<T>&> callback, bool cache = kUncached) {
    if (const AssetPtr<T> cached = AssetCacheManager::Instance().GetCache<T>(name)) {
      callback(cached);
    } else {
      MonoManager::Instance().StartCoroutine(LoadLater<T>(std::string(name), std::move(callback), cache));
    }
  }

  /// A copy of the template at the top level, with its placement reset. A root with a rectangle ends up on its anchors,
  /// so give it anchor="fill" and put the panel inside. Throws when there is no such template.
  static Ref<GameObject> UILoad(std::string_view path, bool cache = kUncached);
  /// Makes no copy if the callback's owner is gone by then.
  static void UILoadAsync(std::string_view path, ActionOf<Ref<GameObject>> callback, bool cache = kUncached);

  /// Loads each entry in turn, now, and reports how many are done and how many there are.
  static std::map<std::string, AssetPtr<Asset>> LoadList(const std::vector<LoadResItem>& list,
                                                         const ActionOf<float, float>& progressCallback = nullptr);

 private:
  template <class T>
  static Task<> LoadLater(std::string name, ActionOf<const AssetPtr<T>&> callback, bool cache) {
    AssetPtr<T> asset;
    try {
      asset = co_await Assets::LoadAsync<T>(name);
    } catch (const Error& error) {
      ReportCaught("loading", error);
    }
    callback(asset);
    if (cache) {
      AssetCacheManager::Instance().AddCache(name, asset);
    }
  }
};

}  // namespace velmarsk
