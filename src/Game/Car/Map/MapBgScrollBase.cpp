#include "Game/Car/Map/MapBgScrollBase.h"

#include <fmt/format.h>

#include "Core/Load/LoadManager.h"
#include "Engine/Render/SpriteRenderer.h"

namespace velmarsk {

void MapBgScrollLogic::SetBg(int stage) {
  const std::string folder = fmt::format("Image/CarBg/map{}/", stage);
  const auto picture = [&](std::string_view name) {
    return LoadManager::Instance().Load<Sprite>(folder + std::string(name));
  };
  const MapBgScrollBase& view = *_view;
  view.layerSprite1->sprite = picture("1");
  for (const auto& [name, layers] : {
           std::pair{"2", std::array{view.layerSprite21, view.layerSprite22, view.layerSprite23}},
           std::pair{"3", std::array{view.layerSprite31, view.layerSprite32, view.layerSprite33}},
           std::pair{"4", std::array{view.layerSprite41, view.layerSprite42, view.layerSprite43}},
           std::pair{"5", std::array{view.layerSprite51, view.layerSprite52, view.layerSprite53}},
       }) {
    const AssetPtr<Sprite> sprite = picture(name);
    for (const Ref<SpriteRenderer>& layer : layers) {
      layer->sprite = sprite;
    }
  }
}

}  // namespace velmarsk
