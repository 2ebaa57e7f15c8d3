#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Tintable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace velmarsk {

class Painter;

/// Base of every component that is seen. In the world, drawables are ordered by sorting layer, sorting order and z; in
/// a canvas, by the hierarchy alone.
class Drawable : public Component, public Tintable {
 public:
  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }

  /// Draws in the object's own space. The painter already applies colour, material and flash.
  virtual void Draw(Painter& painter) const = 0;

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  /// Null draws plainly.
  AssetPtr<Material> material;
  /// Laid over the pictures' shapes, as strongly as its alpha says: the flash of a hit, or the blue of frost.
  Color flash = kClear;

 private:
  Color _color;

  TEMPLATE_FIELDS(Drawable, Component, _color, sortingLayer, sortingOrder, material, flash)
};

}  // namespace velmarsk
