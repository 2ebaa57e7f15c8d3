/*
 * Fills the backdrop's renderers with one stage's pictures. Picture "1" goes to a single renderer
 * and "2" to "5" go to three each, so the three parts of a layer match; for stage 3 the second
 * layer shows "Image/CarBg/map3/2" three times.
 */
#include "Game/Car/Map/MapBgScrollBase.h"

#include <fmt/format.h>

#include "Core/Load/LoadManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteRenderer.h"

namespace velmarsk {

void MapBgScrollLogic::SetBg(int stage) {
  const std::string folder = fmt::format("Image/CarBg/map{}/", stage);
  const auto picture = [&](std::string_view name) {
    return LoadManager::Instance().Load<Sprite>(folder + std::string(name));
  };
  const MapBgScrollBase& view = *_view;
  // A backdrop that lacks a layer keeps the others; the stage drives on in front of what there is.
  const auto show = [&](const Ref<SpriteRenderer>& layer, const AssetPtr<Sprite>& sprite) {
    if (layer) {
      layer->sprite = sprite;
    } else {
      Log::Error("the backdrop {} lacks one of its layers", view.Object().Name());
    }
  };
  show(view.layerSprite1, picture("1"));
  // Each row ties a picture's name to its three renderers, so a new layer needs a row here as well
  // as its fields in the view.
  for (const auto& [name, layers] : {
           std::pair{"2", std::array{view.layerSprite21, view.layerSprite22, view.layerSprite23}},
           std::pair{"3", std::array{view.layerSprite31, view.layerSprite32, view.layerSprite33}},
           std::pair{"4", std::array{view.layerSprite41, view.layerSprite42, view.layerSprite43}},
           std::pair{"5", std::array{view.layerSprite51, view.layerSprite52, view.layerSprite53}},
       }) {
    const AssetPtr<Sprite> sprite = picture(name);
    for (const Ref<SpriteRenderer>& layer : layers) {
      show(layer, sprite);
    }
  }
}

}  // namespace velmarsk
