#pragma once

#include "Core/View/ComponentBase.h"

namespace velmarsk {

class SpriteRenderer;

/// The backdrop of a stage: five layers of pictures, all but the farthest laid three wide so that they can repeat.
class MapBgScrollBase : public ComponentBase {
 public:
  Ref<SpriteRenderer> layerSprite1;
  Ref<SpriteRenderer> layerSprite21;
  Ref<SpriteRenderer> layerSprite22;
  Ref<SpriteRenderer> layerSprite23;
  Ref<SpriteRenderer> layerSprite31;
  Ref<SpriteRenderer> layerSprite32;
  Ref<SpriteRenderer> layerSprite33;
  Ref<SpriteRenderer> layerSprite41;
  Ref<SpriteRenderer> layerSprite42;
  Ref<SpriteRenderer> layerSprite43;
  Ref<SpriteRenderer> layerSprite51;
  Ref<SpriteRenderer> layerSprite52;
  Ref<SpriteRenderer> layerSprite53;

  TEMPLATE_FIELDS(MapBgScrollBase, ComponentBase, layerSprite1, layerSprite21, layerSprite22, layerSprite23,
                  layerSprite31, layerSprite32, layerSprite33, layerSprite41, layerSprite42, layerSprite43,
                  layerSprite51, layerSprite52, layerSprite53)
};

/// Dresses the backdrop in a stage's pictures.
class MapBgScrollLogic : public LogicOf<MapBgScrollBase> {
 public:
  /// The pictures "1" to "5" of "Image/CarBg/map<stage>/".
  void SetBg(int stage);
};

}  // namespace velmarsk
