/*
 * Turns shapes given in an object's space or the world's into triangles in pixels. Begin has to
 * run before a drawable draws, since it sets the transform, clip, tint and look that the other
 * calls read. Pictures, quads, fans and ribbons all end in Emit, which appends their vertices,
 * takes them back if nothing would be seen, and has BatchFor extend the last batch or open a new
 * one.
 */
#include "Engine/Render/Painter.h"

#include <array>

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

// The corners go round the rectangle in order, so the fan that Emit makes from the first one
// covers it with two triangles.
std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Affine& placement, Color color) {
  const auto corner = [&](Vec2 share) { return Painter::Corner{placement.Point(rect.At(share)), share, color}; };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

// The longer axis decides, so that a picture stretched one way is still rasterised finely enough
// for that way.
float ScaleOf(const Affine& map) {
  return std::max(glm::length(map.x), glm::length(map.y));
}

Color Desaturated(Color color) {
  const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {luma, luma, luma, color.a};
}

}  // namespace

// Screen heights grow upwards and pixel rows downwards, hence the negative scale: height 0 lands
// on row `list.size.y`, and the full screen height on row 0. The list must have its size by now.
Painter::Painter(DrawList& list)
    : _list(list), _screenToPixels(Affine::From({0, list.size.y}, 0, Vec2(list.size.x, -list.size.y) / kScreenSize)) {}

void Painter::Begin(const Drawable& drawable, const DrawState& state) {
  _worldToPixels = _screenToPixels * state.worldToScreen;
  _toPixels = _worldToPixels * drawable.Object().LocalToWorld();
  const Rect clip = _screenToPixels.Bounds(state.clip);
  _clip = state.clip.IsEmpty() ? Rect{} : Rect{glm::round(clip.min), glm::round(clip.max)};
  _inheritedTint = state.tint;
  _tint = state.tint * drawable.GetColor();
  // The flash fades with the drawable: a flash of alpha 0.5 on a tint of alpha 0.5 is drawn at
  // 0.25.
  _flash = drawable.flash.WithAlpha(drawable.flash.a * _tint.a);
  _grey = state.grey || (drawable.material && drawable.material->grey);
  _blend = drawable.material ? drawable.material->blend : Blend::Normal;
}

float Painter::Zoom() const {
  return ScaleOf(_toPixels);
}

bool Painter::IsInView(const Rect& rect, const Affine& placement) const {
  // A mirrored picture has a negative width or height, so the corners are sorted before the bounds
  // are taken.
  const Rect upright{glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
  return !(_toPixels * placement).Bounds(upright).Intersection(_clip).IsEmpty();
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, int frame, float scale) const {
  return sprite.Region(frame, _grey ? Sprite::Look::Grey : Sprite::Look::Plain, Zoom() * scale);
}

void Painter::Picture(const Sprite& sprite, int frame, const Rect& rect, const Affine& placement, Color color) {
  // Tested here as well so that a picture that is never in view is never rasterised.
  if (!IsInView(rect, placement)) {
    return;
  }
  // Units per pixel of the sprite: 100 pixels drawn 2 units wide give 0.02, which at 50 pixels a
  // unit asks for a zoom of 1.
  const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
  const float scale = ScaleOf(placement) * std::max(stretch.x, stretch.y);
  const auto corners = CornersOf(rect, placement, color);
  Emit(RegionOf(sprite, frame, scale), corners, _tint);
  if (_flash.a > 0) {
    Emit(sprite.Region(frame, Sprite::Look::Silhouette, Zoom() * scale), corners, _flash);
  }
}

void Painter::Quad(const AtlasRegion& region, const Rect& rect, const Affine& placement, Color color) {
  Fan(region, CornersOf(rect, placement, color));
}

void Painter::Fan(const AtlasRegion& region, std::span<const Corner> corners) {
  Emit(region, corners, _tint);
}

void Painter::Ribbon(std::span<const Knot> knots) {
  // Stretching the disc's middle column along the band gives it soft edges.
  const AtlasRegion& disc = Atlas::Instance().Disc();
  const auto side = [&](size_t i, float share) {
    // The direction at a knot runs from its neighbour before to its neighbour after, so two
    // segments that meet there share the same two corners and leave no crack.
    const Vec2 along =
        Normalized(knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position);
    const Vec2 across = Vec2(-along.y, along.x) * knots[i].thickness * (share - 0.5f);
    return Corner{knots[i].position + across, {0.5f, share}, knots[i].color};
  };
  for (size_t i = 1; i < knots.size(); ++i) {
    Fan(disc, std::array{side(i - 1, 0), side(i, 0), side(i, 1), side(i - 1, 1)});
  }
}

void Painter::Emit(const AtlasRegion& region, std::span<const Corner> corners, Color tint) {
  const int first = static_cast<int>(_list.vertices.size());
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  float checksum = 0;
  for (const Corner& corner : corners) {
    const Vec2 position = _toPixels.Point(corner.position);
    const Color color = corner.color * tint;
    // The picture's grey copy is not enough, as a coloured tint would bring colour back, so the
    // tinted vertex colour is made grey too.
    _list.vertices.push_back({position, Pixel::From(_grey ? Desaturated(color) : color), region.uv.At(corner.share)});
    bounds = bounds.Including(position);
    checksum += position.x + position.y;
  }
  // The sum is not finite if any coordinate is not, which the bounds alone could miss. Leaving
  // before BatchFor means that an unseen shape never opens a batch.
  if (!std::isfinite(checksum) || bounds.Intersection(_clip).IsEmpty()) {
    _list.vertices.resize(first);
    return;
  }

  DrawList::Batch& batch = BatchFor(region.page, first);
  // Indices count from the batch's first vertex: four corners added to a batch of four vertices
  // give the triangles 4, 5, 6 and 4, 6, 7.
  const int hub = std::exchange(batch.vertexCount, batch.vertexCount + static_cast<int>(corners.size()));
  for (int i = 2; i < std::ssize(corners); ++i) {
    _list.indices.insert(_list.indices.end(), {hub, hub + i - 1, hub + i});
    batch.indexCount += 3;
  }
}

DrawList::Batch& Painter::BatchFor(int page, int nextVertex) {
  // Only the last batch can be extended, since joining an earlier one would change what is painted
  // over what.
  if (!_list.batches.empty()) {
    DrawList::Batch& last = _list.batches.back();
    if (last.blend == _blend && last.clip == _clip && (page == last.page || page == AtlasRegion::kAnyPage)) {
      return last;
    }
  }
  // A new batch must name a real page, so a region that is on every page takes the disc's.
  const int chosen = page == AtlasRegion::kAnyPage ? Atlas::Instance().Disc().page : page;
  return _list.batches.emplace_back(
      DrawList::Batch{chosen, _blend, _clip, nextVertex, static_cast<int>(_list.indices.size())});
}

}  // namespace velmarsk
