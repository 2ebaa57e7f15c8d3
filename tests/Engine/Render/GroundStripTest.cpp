#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screenshot.h"
#include "Support/GameTest.h"

namespace velmarsk {
namespace {

constexpr Pixel kEarth{255, 0, 0, 255};
constexpr Pixel kBand{0, 0, 255, 255};
constexpr Pixel kEdge{0, 255, 0, 255};
constexpr Pixel kRim{255, 255, 255, 255};
constexpr Pixel kSky{0, 0, 0, 255};

/// A view 20 units high and about 35.6 wide around the origin; a strip's line runs up from (-10, -2) to (10, 4).
class GroundStripTest : public GameTest {
 protected:
  GroundStripTest() {
    StartFramework();  // The car run registers the strip.
    Spawn(R"(<Camera halfHeight="10"/>)");
  }

  /// What is drawn at a point of the world.
  static Pixel At(Vec2 world) {
    const Vec2 screen = (world + Vec2(160.0f / 9, 10)) * 54.0f;
    return TakeScreenshot({96, 54}).At(int(screen.x / 20), 53 - int(screen.y / 20));
  }
  static constexpr std::string_view kLook = R"(color="#f00" bandColor="#00f" bandDepth="2" edgeColor="#0f0"
    edgeThickness="1" outline="0.8" outlineColor="#fff" depth="3")";
};

TEST_F(GroundStripTest, FillsUnderItsLineInBandsBelowAnOutlinedEdge) {
  Spawn(fmt::format(R"(<GroundStrip points="-10 -2, 0 1, 10 4" {}/>)", kLook));

  // Along x = 0, where the line is at 1: sky, rim, edge, rim, band, earth, and nothing below the bottom (-5).
  const std::pair<float, Pixel> column[] = {{2.8f, kSky},   {1.95f, kRim}, {1, kEdge},   {0.1f, kRim},
                                            {-0.7f, kBand}, {-3, kEarth},  {-5.5f, kSky}};
  for (const auto& [y, pixel] : column) {
    EXPECT_EQ(At({0, y}), pixel) << "at y " << y;
  }
  EXPECT_EQ(At({8, 0}), kEarth) << "the bottom is flat, a depth below the lowest point";
  EXPECT_EQ(At({-12, -3}), kSky) << "nothing past the ends";
}

TEST_F(GroundStripTest, WithoutPointsItDrawsTheChainThatTheWheelsRollOn) {
  Spawn(fmt::format(
      R"(<Object pos="2 0"><ChainCollider points="-10 -2, 0 1, 10 4" offset="0 1"/><GroundStrip {}/></Object>)",
      kLook));

  EXPECT_EQ(At({2, 2}), kEdge);
  EXPECT_EQ(At({2, 0.3f}), kBand);
  EXPECT_EQ(At({2, 3.8f}), kSky);
}

}  // namespace
}  // namespace velmarsk
