/*
 * Draws a sprite or a plain colour as a fan for the round fills, as nine pieces for a sprite with
 * a border, as the whole picture, or as one quad cut to the filled share. Area settles the
 * rectangle, and the clamped fillAmount then decides how much of it shows.
 */
#include "Engine/UI/Image.h"

#include <array>

#include "Engine/Render/Painter.h"

namespace velmarsk {
namespace {

/// The share of the picture that a straight fill shows.
Rect FilledShare(Image::Fill fill, float amount) {
  // Left at 0.25 gives x from 0.75 to 1, so the part grows from the right edge. The default serves
  // Right; the round fills land there too, but Draw builds their shape from Wedge.
  switch (fill) {
    case Image::Fill::Left:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Up:
      return {{0, 0}, {1, amount}};
    case Image::Fill::Down:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

/// A wedge from the middle of `area` to its edge, which starts at the top and turns by `degrees`.
std::vector<Painter::Corner> Wedge(const Rect& area, float degrees) {
  std::vector<Painter::Corner> corners = {{area.Center(), Vec2(0.5f)}};
  const auto addEdgePoint = [&](float turn) {
    const Vec2 direction = DirectionOf(90 + std::copysign(turn, degrees));
    // Dividing by the larger component moves the point from the circle out to the square's edge:
    // 45 degrees from the top, (0.71, 0.71) becomes (1, 1), a corner.
    const Vec2 share = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    corners.push_back({area.At(share), share});
  };
  // A point at each 45 degrees puts one on every corner passed. For 90 degrees the loop adds 0 and
  // 45, and the strict comparison leaves 90 to the call below.
  for (int eighth = 0; static_cast<float>(eighth) * 45 < std::abs(degrees); ++eighth) {
    addEdgePoint(static_cast<float>(eighth) * 45);
  }
  addEdgePoint(std::abs(degrees));
  return corners;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) {
    Object().GetRect().SetSize(sprite->Size());
  }
}

Rect Image::Area() const {
  Rect rect = Object().GetRect().Local();
  if (!sprite || !keepAspect) {
    return rect;
  }
  const Vec2 room = rect.Size() / sprite->Size();
  // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 rectangle has room (4, 2) and is
  // drawn at 100 by 100.
  return Rect::Around(rect.Center(), sprite->Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) const {
  const Rect area = Area();
  const float amount = Clamp01(fillAmount);
  if (area.IsEmpty() || !(amount > 0)) {
    return;
  }
  const Rect share = FilledShare(fill, amount);
  const Rect shown{area.At(share.min), area.At(share.max)};
  const auto region = [&] {
    return sprite ? painter.RegionOf(*sprite, 0, area.Height() / sprite->Size().y) : AtlasRegion();
  };

  if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
    painter.Fan(region(), Wedge(area, (fill == Fill::Clockwise ? -360 : 360) * amount));
  } else if (sprite && sprite->Border().Total() != Vec2(0)) {
    // Takes the shortened rectangle but the whole sprite, which is how a part-filled bar keeps
    // both ends.
    DrawSliced(painter, shown);
  } else if (sprite && amount == 1) {
    painter.Picture(*sprite, 0, area);
  } else {
    painter.Quad(region().Part(share), shown);
  }
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
  // Where there is no room for the borders they shrink together, so that round corners stay round.
  const Edges& border = sprite->Border();
  const Vec2 room = area.Size() / glm::max(border.Total(), Vec2(1e-3f));
  // Borders totalling 40 by 40 in an area of 100 by 20 give room (2.5, 0.5), so they are drawn at
  // half size.
  const float scale = std::min({1.0f, room.x, room.y});
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const std::array cuts = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  // Uses the unscaled borders: the picture is cut at the same places however small the corners are
  // drawn.
  const std::array shares = {Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};

  const AtlasRegion& region = painter.RegionOf(*sprite, 0, scale);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      painter.Quad(region.Part(cell(shares)), cell(cuts));
    }
  }
}

}  // namespace velmarsk
