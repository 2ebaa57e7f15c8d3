#pragma once

#include <span>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/DrawState.h"
#include "Engine/Render/Sprite.h"

namespace velmarsk {

class Drawable;

/// What a Drawable draws with. It adds triangles to a DrawList, and starts a new batch only when it must.
class Painter {
 public:
  /// A corner of a shape: where it is, and which share of the picture's width and height it shows.
  struct Corner {
    Vec2 position;
    Vec2 share;
    Color color = kWhite;
  };

  /// A point along a ribbon.
  struct Knot {
    Vec2 position;
    float thickness;
    Color color;
  };

  explicit Painter(DrawList& list);

  /// Makes ready for one drawable, in its object's space.
  void Begin(const Drawable& drawable, const DrawState& state);
  /// From here on, coordinates are those of the world instead of the object's.
  void UseWorldSpace() { _toPixels = _worldToPixels; }
  /// From here on only the alpha of the drawable's colour applies, for one with parts in colours of their own.
  void UseOwnColors() { _tint = _inheritedTint.WithAlpha(_tint.a); }

  /// How many pixels of the window one unit covers.
  float Zoom() const;
  /// Whether anything inside `rect`, which `placement` maps into the current space, could be seen.
  bool IsInView(const Rect& rect, const Affine& placement) const;

  /// The region to draw a frame of `sprite` from, in the current look, when one of its pixels covers `scale` units.
  const AtlasRegion& RegionOf(const Sprite& sprite, int frame, float scale) const;

  /// A whole frame, with the flash over it. `placement` maps `rect` into the current space.
  void Picture(const Sprite& sprite, int frame, const Rect& rect, const Affine& placement = {}, Color color = kWhite);
  void Quad(const AtlasRegion& region, const Rect& rect, const Affine& placement = {}, Color color = kWhite);
  /// A shape whose every corner can be seen from its first.
  void Fan(const AtlasRegion& region, std::span<const Corner> corners);
  /// A smooth-edged band through the knots.
  void Ribbon(std::span<const Knot> knots);

 private:
  void Emit(const AtlasRegion& region, std::span<const Corner> corners, Color tint);
  DrawList::Batch& BatchFor(int page, int nextVertex);

  DrawList& _list;
  Affine _screenToPixels;
  Affine _worldToPixels;
  Affine _toPixels;
  Rect _clip;
  Color _inheritedTint;
  Color _tint;
  Color _flash;
  bool _grey = false;
  Blend _blend = Blend::Normal;
};

}  // namespace velmarsk
