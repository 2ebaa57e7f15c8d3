#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace velmarsk {

/// A sprite, or a plain colour, over the object's rectangle. A sprite with a border is sliced: its corners keep their
/// size and the rest stretches.
class Image : public Graphic {
 public:
  /// The way in which the shown part grows with `fillAmount`. The round ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };
  BOOST_DESCRIBE_NESTED_ENUM(Fill, Right, Left, Up, Down, Clockwise, CounterClockwise)

  /// Gives the rectangle the size of the sprite.
  void SetNativeSize();

  void Draw(Painter& painter) const override;

  AssetPtr<Sprite> sprite;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepAspect = false;
  Fill fill = Fill::Right;
  /// From 0 to 1. A sliced image gets shorter and keeps its ends; any other is cut off.
  float fillAmount = 1;

 private:
  Rect Area() const;
  void DrawSliced(Painter& painter, const Rect& area) const;

  TEMPLATE_FIELDS(Image, Graphic, sprite, keepAspect, fill, fillAmount)
};

}  // namespace velmarsk
