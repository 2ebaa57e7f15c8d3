/*
 * Draws a strip of ground along a line of points, taken from the component itself or from the
 * chain collider on its object. Draw fetches the line once and hands it to one method per layer,
 * from the earth at the back to the dashes in front, and later layers cover parts of earlier ones.
 * Stones and tufts get their looks from Share, by the number of their place, so nothing about them
 * has to be stored between frames.
 */
#include "Engine/Render/GroundStrip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Physics/Colliders.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace velmarsk {
namespace {

/// Plain colour: the corner of every page is opaque white.
const AtlasRegion kPlain{};

/// A fixed share from 0 to 1 for the n-th stone, so that the stones lie where they lay last frame.
float Share(uint32_t n, uint32_t salt) {
  // Unsigned arithmetic wraps, so any number and salt are fine. Different salts give one stone
  // unrelated shares for its size, depth and shift. The result stops at 0.9999.
  uint32_t h = n * 2654435761u + salt * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace

std::vector<Vec2> GroundStrip::Line() const {
  if (!points.empty()) {
    return points;
  }
  const Ref<ChainCollider> chain = Object().GetComponent<ChainCollider>();
  if (!chain) {
    return {};
  }
  std::vector<Vec2> line = chain->Points();
  for (Vec2& point : line) {
    // The collider's points leave out its offset, while points set on the strip are used as they
    // stand.
    point += chain->Offset();
  }
  return line;
}

void GroundStrip::Draw(Painter& painter) const {
  const std::vector<Vec2> line = Line();
  if (line.size() < 2) {
    return;
  }
  painter.UseOwnColors();
  DrawEarth(painter, line);
  if (stoneSpacing > 0) {
    DrawStones(painter, line);
  }
  if (tuftSpacing > 0) {
    DrawTufts(painter, line);
  }
  if (outline > 0) {
    // Wider than the edge by the outline on both sides and drawn first, so that only a rim of it
    // stays visible.
    DrawBand(painter, line, 0, edgeThickness + 2 * outline, outlineColor);
  }
  DrawBand(painter, line, 0, edgeThickness, edgeColor);
  if (highlightColor.a > 0) {
    const float stripe = edgeThickness * 0.3f;
    // Lifted so that its upper side meets the edge's: with a thickness of 1 the stripe is 0.3
    // thick, centred 0.35 above the line, and spans 0.2 to 0.5.
    DrawBand(painter, line, (edgeThickness - stripe) / 2, stripe, highlightColor);
  }
  if (dashLength > 0) {
    DrawDashes(painter, line);
  }
}

void GroundStrip::DrawEarth(Painter& painter, const std::vector<Vec2>& line) const {
  // The earth ends in one flat bottom below the lowest point, whatever the slopes above: heights
  // of 4 and 1 with a depth of 10 put it at -9. The band laid over it follows the slope instead.
  const float lowest = std::ranges::min(line, {}, &Vec2::y).y;
  const float bottom = lowest - depth;
  const Color earth = GetColor().WithAlpha(1);
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1];
    const Vec2 b = line[i];
    painter.Fan(kPlain, std::array{Painter::Corner{a, {}, earth}, Painter::Corner{{a.x, bottom}, {}, earth},
                                   Painter::Corner{{b.x, bottom}, {}, earth}, Painter::Corner{b, {}, earth}});
    painter.Fan(kPlain,
                std::array{Painter::Corner{a, {}, bandColor}, Painter::Corner{{a.x, a.y - bandDepth}, {}, bandColor},
                           Painter::Corner{{b.x, b.y - bandDepth}, {}, bandColor}, Painter::Corner{b, {}, bandColor}});
  }
}

void GroundStrip::DrawStones(Painter& painter, const std::vector<Vec2>& line) const {
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1];
    const Vec2 b = line[i];
    // Upright pieces and those that run left carry no stones; this also keeps the division for t
    // from being by zero.
    if (b.x <= a.x) {
      continue;
    }
    // Starts at the first multiple of the spacing in the piece and stops short of its end, so a
    // stone on a joint is drawn once. With a spacing of 3, a piece from 4 to 12 has stones at 6
    // and 9, and the next piece takes 12.
    for (float x = std::ceil(a.x / stoneSpacing) * stoneSpacing; x < b.x; x += stoneSpacing) {
      // Numbered by their place, so that each stone keeps its look however the line is cut.
      const auto n = static_cast<uint32_t>(static_cast<int64_t>(std::lround(x / stoneSpacing)));
      const float t = (x - a.x) / (b.x - a.x);
      const float top = Lerp(a.y, b.y, t);
      const float size = Lerp(0.25f, 0.7f, Share(n, 1));
      // With a bandDepth of 1, a stone of size 0.5 has its centre between 1.8 and 8.5 below the
      // line.
      const float below = bandDepth + size + Lerp(0.3f, 7.0f, Share(n, 2));
      const Vec2 centre{x + stoneSpacing * (Share(n, 3) - 0.5f), top - below};
      painter.Quad(Atlas::Instance().Disc(), Rect::Around(centre, Vec2(size * 1.6f, size)), {}, stoneColor);
    }
  }
}

void GroundStrip::DrawTufts(Painter& painter, const std::vector<Vec2>& line) const {
  // Drawn before the edge, which covers their feet, so each tuft seems to grow out of it.
  const float top = edgeThickness / 2 + outline;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 a = line[i - 1];
    const Vec2 b = line[i];
    if (b.x <= a.x) {
      continue;
    }
    for (float x = std::ceil(a.x / tuftSpacing) * tuftSpacing; x < b.x; x += tuftSpacing) {
      // A place left of zero wraps to a large number, which serves Share as well as a small one.
      const auto n = static_cast<uint32_t>(static_cast<int64_t>(std::lround(x / tuftSpacing)));
      if (Share(n, 7) < 0.35f) {
        continue;  // gaps, so that the tufts do not march in step
      }
      const float foot = x + tuftSpacing * (Share(n, 4) - 0.5f);
      // The height is taken at the shifted foot rather than at x, so that the tuft stands on the
      // slope. Half of top puts the foot inside the edge.
      const float base = Lerp(a.y, b.y, (foot - a.x) / (b.x - a.x)) + top * 0.5f;
      const float height = Lerp(0.6f, 1.2f, Share(n, 5));
      for (const float lean : {-0.34f, 0.0f, 0.36f}) {
        // The foot already lies half of top above the line, so the other half brings the tip to
        // the rim and height is what shows above it. The outer two blades reach 0.7 of that.
        const Vec2 tip{foot + lean * 1.6f, base + top * 0.5f + height * (lean == 0 ? 1.0f : 0.7f)};
        const Vec2 left{foot + lean - 0.2f, base};
        const Vec2 right{foot + lean + 0.2f, base};
        // Pushes the outline's tip on in the direction the blade grows, so that the rim shows at
        // the point as well as at the sides.
        const Vec2 grow = glm::normalize(tip - (left + right) * 0.5f) * outline;
        painter.Fan(kPlain, std::array{Painter::Corner{left - Vec2(outline, 0), {}, outlineColor},
                                       Painter::Corner{right + Vec2(outline, 0), {}, outlineColor},
                                       Painter::Corner{tip + grow, {}, outlineColor}});
        painter.Fan(kPlain, std::array{Painter::Corner{left, {}, tuftColor}, Painter::Corner{right, {}, tuftColor},
                                       Painter::Corner{tip, {}, tuftColor}});
      }
    }
  }
}

void GroundStrip::DrawDashes(Painter& painter, const std::vector<Vec2>& line) const {
  // Each dash follows the line from x to x + dashLength, bending where the line does.
  const float period = 2 * dashLength;
  const float thickness = edgeThickness * 0.18f;
  const float shift = -edgeThickness * 0.1f;
  size_t piece = 1;
  // Only dashes that fit whole are drawn, with gaps as long as they are. For a dashLength of 2 on
  // a line from 1 to 12, they run from 4 to 6 and from 8 to 10.
  for (float x = std::ceil(line.front().x / period) * period; x + dashLength < line.back().x; x += period) {
    // The piece only moves forward, which relies on a line that runs from left to right. It stops
    // at the piece that holds x, whose end lies beyond x, so the division in at is not by zero.
    while (piece < line.size() && line[piece].x <= x) {
      ++piece;
    }
    std::vector<Painter::Knot> knots;
    const auto at = [&](size_t i, float along) {
      const Vec2 a = line[i - 1];
      const Vec2 b = line[i];
      return Vec2(along, Lerp(a.y, b.y, (along - a.x) / (b.x - a.x)) + shift);
    };
    knots.push_back({at(piece, x), thickness, dashColor});
    // Counts on from the piece without moving it, as the next dash searches from there. Points
    // inside the dash become knots: a dash from 4 to 6 over a point at 5 gets knots at 4, 5 and 6.
    size_t i = piece;
    for (; i < line.size() && line[i].x < x + dashLength; ++i) {
      knots.push_back({line[i] + Vec2(0, shift), thickness, dashColor});
    }
    knots.push_back({at(std::min(i, line.size() - 1), x + dashLength), thickness, dashColor});
    painter.Ribbon(knots);
  }
}

// Needs at least one point, since it reads the first and last knots; Draw turns away lines shorter
// than two. Discs as wide as the band is thick round off its ends.
void GroundStrip::DrawBand(Painter& painter, const std::vector<Vec2>& line, float shift, float thickness, Color color) {
  std::vector<Painter::Knot> knots;
  knots.reserve(line.size());
  for (const Vec2& point : line) {
    knots.push_back({point + Vec2(0, shift), thickness, color});
  }
  painter.Ribbon(knots);
  for (const Painter::Knot& end : {knots.front(), knots.back()}) {
    painter.Quad(Atlas::Instance().Disc(), Rect::Around(end.position, Vec2(end.thickness)), {}, color);
  }
}

}  // namespace velmarsk
