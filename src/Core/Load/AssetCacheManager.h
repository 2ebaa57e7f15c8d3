#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Base/Registry.h"
#include "Engine/Base/TypeTraits.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"

namespace velmarsk {

/// The assets that were loaded with caching on, by kind and path. What is here is handed out at once, where any other
/// asynchronous load takes a frame. A getter gives null for a miss.
class AssetCacheManager : public Singleton<AssetCacheManager> {
 public:
  using Path = std::string_view;

  /// Only templates, audio clips, fonts, sprites and materials are kept.
  template <class T>
  void AddCache(Path name, AssetPtr<T> obj) {
    if constexpr (kIsOneOf<T, Template, AudioClip, Font, Sprite, Material>) {
      _caches[typeid(T)].insert_or_assign(std::string(name), std::move(obj));
    }
  }

  template <class T>
  AssetPtr<T> GetCache(Path name) {
    const auto& cache = _caches[typeid(T)];
    const auto found = cache.find(name);
    return found == cache.end() ? nullptr : std::static_pointer_cast<const T>(found->second);
  }

  // The engine has one kind of picture and one of font, so textures are sprites here, and rich fonts are fonts.
  void AddPrefabCache(Path name, AssetPtr<Template> obj) { AddCache(name, std::move(obj)); }
  void AddTextureCache(Path name, AssetPtr<Sprite> obj) { AddCache(name, std::move(obj)); }
  void AddAudioCache(Path name, AssetPtr<AudioClip> obj) { AddCache(name, std::move(obj)); }
  void AddFontCache(Path name, AssetPtr<Font> obj) { AddCache(name, std::move(obj)); }
  void AddRichFontCache(Path name, AssetPtr<Font> obj) { AddCache(name, std::move(obj)); }
  void AddSpriteCache(Path name, AssetPtr<Sprite> obj) { AddCache(name, std::move(obj)); }
  void AddMaterialCache(Path name, AssetPtr<Material> obj) { AddCache(name, std::move(obj)); }
  AssetPtr<Template> getPrefab(Path key) { return GetCache<Template>(key); }
  AssetPtr<Sprite> getTexture(Path key) { return GetCache<Sprite>(key); }
  AssetPtr<AudioClip> getAudio(Path key) { return GetCache<AudioClip>(key); }
  AssetPtr<Font> getFont(Path key) { return GetCache<Font>(key); }
  AssetPtr<Font> getRichFont(Path key) { return GetCache<Font>(key); }
  AssetPtr<Sprite> getSprite(Path key) { return GetCache<Sprite>(key); }
  AssetPtr<Material> getMaterial(Path key) { return GetCache<Material>(key); }

  /// Empties every cache.
  void cleanlo() { _caches.clear(); }

 private:
  std::map<std::type_index, std::map<std::string, AssetPtr<Asset>, std::less<>>> _caches;
};

}  // namespace velmarsk
