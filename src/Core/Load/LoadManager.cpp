/*
 * Makes copies of templates with neutral placement, and loads mixed lists of assets. Both UILoad
 * variants end in the same reset, so a panel comes out alike however it was loaded, while LoadList
 * picks the asset type from each entry's ResType.
 */
#include "Core/Load/LoadManager.h"

namespace velmarsk {
namespace {

Ref<GameObject> InstantiateReset(const AssetPtr<Template>& source, std::string_view path) {
  if (!source) {
    throw Error("there is no template '{}'", path);
  }
  const Ref<GameObject> instance = Instantiate(source);
  instance->SetLocalPosition(Vec3(0));
  instance->SetLocalRotation(0);
  instance->SetLocalScale(1);
  if (instance->HasRect()) {
    instance->GetRect().SetOffsets({1, 1}, {0, 0});
  }
  return instance;
}

AssetPtr<Asset> LoadItem(const LoadResItem& item) {
  LoadManager& loader = LoadManager::Instance();
  switch (item.Type) {
    case ResType::PREFAB:
      return loader.Load<Template>(item.Path, item.Cache);
    case ResType::TEXTURE2D:
      return loader.Load<Sprite>(item.Path, item.Cache);
    case ResType::AUDIOCLIP:
      return loader.Load<AudioClip>(item.Path, item.Cache);
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> LoadManager::UILoad(std::string_view path, bool cache) {
  return InstantiateReset(Instance().Load<Template>(path, cache), path);
}

void LoadManager::UILoadAsync(std::string_view path, ActionOf<Ref<GameObject>> callback, bool cache) {
  // Owns a copy of the path, because the caller's view may be gone when the load ends in a later
  // frame.
  auto place = [name = std::string(path), callback = std::move(callback)](const AssetPtr<Template>& source) {
    if (callback) {
      callback(InstantiateReset(source, name));
    }
  };
  // Registered with kForever, since `place` itself checks the callback it wraps.
  Instance().LoadAsync<Template>(path, {kForever, std::move(place)}, cache);
}

std::map<std::string, AssetPtr<Asset>> LoadManager::LoadList(const std::vector<LoadResItem>& list,
                                                             const ActionOf<float, float>& progressCallback) {
  std::map<std::string, AssetPtr<Asset>> assets;
  float done = 0;
  for (const LoadResItem& item : list) {
    // Entries that share a path share one key, so the last one wins, though each still counts
    // towards the progress: three entries end at 3 of 3.
    assets[item.Path] = LoadItem(item);
    progressCallback(++done, static_cast<float>(list.size()));
  }
  return assets;
}

}  // namespace velmarsk
