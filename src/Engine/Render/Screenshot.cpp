// SDL's software renderer does not filter textures on triangles, so its pictures are jagged where the window's are
// smooth. This draws a DrawList the way a graphics card does.

#include "Engine/Render/Screenshot.h"

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Renderer.h"

namespace velmarsk {
namespace {

using Vertex = DrawList::Vertex;

Color ToColor(Pixel pixel) {
  return Color{float(pixel.r), float(pixel.g), float(pixel.b), float(pixel.a)} * (1.0f / 255);
}

// Blends the four nearest texels. Texel centres lie at halves, hence the shift: u = 0.5 on a page
// 4 wide gives x = 1.5, an even mix of texels 1 and 2. Past the border the edge texel is repeated.
Color Sample(const Bitmap& page, float u, float v) {
  const float x = u * page.Width() - 0.5f;
  const float y = v * page.Height() - 0.5f;
  const int left = FloorToInt(x);
  const int top = FloorToInt(y);
  const auto texel = [&](int right, int down) {
    return ToColor(
        page.At(std::clamp(left + right, 0, page.Width() - 1), std::clamp(top + down, 0, page.Height() - 1)));
  };
  return Lerp(Lerp(texel(0, 0), texel(1, 0), x - left), Lerp(texel(0, 1), texel(1, 1), x - left), y - top);
}

/// One side of a triangle. Snapped to a fine grid the arithmetic is exact, so triangles that share a side neither
/// overlap nor leave a gap.
struct Side {
  Side(Vec2 from, Vec2 to) : x(Snap(from.x)), y(Snap(from.y)), dx(Snap(to.x) - x), dy(Snap(to.y) - y) {}

  static double Snap(double value) { return std::round(value * 256) / 256; }
  /// Twice the area between the side and the point; positive inside.
  double Weight(double pointX, double pointY) const { return dx * (pointY - y) - dy * (pointX - x); }
  // A point exactly on a side belongs to it only if the side runs upwards, or level to the right.
  // The neighbouring triangle runs along the same side the other way, so just one of the two takes
  // the pixel and a translucent shape shows no seam.
  bool Covers(double weight) const { return weight > 0 || (weight == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

  double x, y, dx, dy;
};

void FillTriangle(Bitmap& target, const DrawList::Batch& batch, const Vertex& a, Vertex b, Vertex c) {
  // Mirrored shapes wind the other way. Swapping two corners makes the weights positive inside for
  // both.
  if (Side(a.position, b.position).Weight(c.position.x, c.position.y) < 0) {
    std::swap(b, c);
  }
  const Side facingA(b.position, c.position);
  const Side facingB(c.position, a.position);
  const Side facingC(a.position, b.position);
  const Color colorA = ToColor(a.color);
  const Color colorB = ToColor(b.color);
  const Color colorC = ToColor(c.color);
  const Bitmap& page = Atlas::Instance().Pages()[batch.page].pixels;

  // Painter::Begin rounds the clip to whole pixels, so rounding the box outwards here does not
  // step over it.
  const Rect box = Rect{a.position, a.position}.Including(b.position).Including(c.position).Intersection(batch.clip);
  for (int y = FloorToInt(box.min.y), bottom = CeilToInt(box.max.y); y < bottom; ++y) {
    for (int x = FloorToInt(box.min.x), right = CeilToInt(box.max.x); x < right; ++x) {
      // Tested at the pixel's centre. Each side's weight is the share of the corner opposite to
      // it.
      const double weightA = facingA.Weight(x + 0.5, y + 0.5);
      const double weightB = facingB.Weight(x + 0.5, y + 0.5);
      const double weightC = facingC.Weight(x + 0.5, y + 0.5);
      if (!facingA.Covers(weightA) || !facingB.Covers(weightB) || !facingC.Covers(weightC)) {
        continue;
      }
      // Never zero here: the weights of a triangle without area add up to zero, and its three
      // sides cannot all pass the rule for ties.
      const double total = weightA + weightB + weightC;
      // Weights of 2, 1 and 1 mix half of the first corner with a quarter of each other. Written
      // as differences, so that a value equal at all corners comes out unchanged.
      const auto mix = [shareB = float(weightB / total), shareC = float(weightC / total)](
                           auto atA, auto atB, auto atC) { return atA + (atB - atA) * shareB + (atC - atA) * shareC; };
      const Color source =
          Sample(page, mix(a.uv.x, b.uv.x, c.uv.x), mix(a.uv.y, b.uv.y, c.uv.y)) * mix(colorA, colorB, colorC);
      // A source of 0.8 with alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5 normally, and 0.2 + 0.4 =
      // 0.6 when adding.
      const Color behind = ToColor(target.At(x, y)) * (batch.blend == Blend::Add ? 1 : 1 - source.a);
      target.At(x, y) = Pixel::From((source * source.a + behind).WithAlpha(1));
    }
  }
}

}  // namespace

Bitmap TakeScreenshot(glm::ivec2 size) {
  DrawList list;
  DrawScene(list, size);
  Bitmap picture(size.x, size.y, Pixel::From(list.background.WithAlpha(1)));
  // Batches go in the order of the list, as later ones paint over earlier ones.
  for (const DrawList::Batch& batch : list.batches) {
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      // Indices count from the batch's first vertex, not from the start of the list.
      const auto vertex = [&](int corner) { return list.vertices[batch.firstVertex + list.indices[i + corner]]; };
      FillTriangle(picture, batch, vertex(0), vertex(1), vertex(2));
    }
  }
  return picture;
}

}  // namespace velmarsk
