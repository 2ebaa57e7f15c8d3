#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Render/Drawable.h"

namespace velmarsk {

/// The look of a stretch of terrain: earth filled from a line of ground down to a flat bottom, a band of a second tone
/// just under the line, scattered stones, and a thick top edge (grass, asphalt, sand) with a dark rim. The line is
/// `points`, or, when that is empty, the ChainCollider on the same object, so that what is drawn is what the wheels
/// roll on. The drawable's own colour is the earth's.
class GroundStrip : public Drawable {
 public:
  void Draw(Painter& painter) const override;
  /// The line that is drawn, in the object's space.
  std::vector<Vec2> Line() const;

  std::vector<Vec2> points;
  /// How far the earth reaches below the lowest point of the line.
  float depth = 30;
  /// The second tone, this far below the line.
  Color bandColor{0.3f, 0.2f, 0.25f, 1};
  float bandDepth = 1.2f;
  /// Stones in the earth, about one in every `stoneSpacing` units along the line; none when it is 0.
  Color stoneColor{0.2f, 0.14f, 0.2f, 1};
  float stoneSpacing = 0;
  /// The top edge, centred on the line.
  Color edgeColor{0.55f, 0.6f, 0.3f, 1};
  float edgeThickness = 0.7f;
  /// A lighter stripe along the top of the edge.
  Color highlightColor = kClear;
  /// Dashes along the middle of the edge, as on a road: `dashLength` long with as long a gap; none when it is 0.
  Color dashColor{0.9f, 0.8f, 0.45f, 1};
  float dashLength = 0;
  /// Tufts of blades standing on the edge, about one in every `tuftSpacing` units; none when it is 0.
  Color tuftColor{0.62f, 0.66f, 0.32f, 1};
  float tuftSpacing = 0;
  /// How far the rim reaches beyond the edge, above and below.
  float outline = 0.15f;
  Color outlineColor{0.078f, 0.071f, 0.11f, 1};

 private:
  void DrawEarth(Painter& painter, const std::vector<Vec2>& line) const;
  void DrawStones(Painter& painter, const std::vector<Vec2>& line) const;
  void DrawTufts(Painter& painter, const std::vector<Vec2>& line) const;
  void DrawDashes(Painter& painter, const std::vector<Vec2>& line) const;
  static void DrawBand(Painter& painter, const std::vector<Vec2>& line, float shift, float thickness, Color color);

  TEMPLATE_FIELDS(GroundStrip, Drawable, points, depth, bandColor, bandDepth, stoneColor, stoneSpacing, edgeColor,
                  edgeThickness, highlightColor, dashColor, dashLength, tuftColor, tuftSpacing, outline, outlineColor)
};

}  // namespace velmarsk
