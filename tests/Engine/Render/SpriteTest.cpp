#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Support/EngineTest.h"

namespace velmarsk {
namespace {

// Shapes that cross the rows where the bands of a large picture meet, under a gradient that changes on every row.
constexpr std::string_view kLarge = R"svg(
  <svg xmlns="http://www.w3.org/2000/svg" width="1024" height="512">
    <defs>
      <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="512">
        <stop offset="0" stop-color="#231c44"/><stop offset="1" stop-color="#ffb35c"/>
      </linearGradient>
    </defs>
    <rect width="1024" height="512" fill="url(#sky)"/>
    <circle cx="300" cy="256" r="190" fill="#f08a62" stroke="#14121c" stroke-width="9"/>
    <path d="M600 20 1000 500H560Z" fill="#3d2745" opacity=".6"/>
    <rect x="10" y="63.5" width="1000" height="1" fill="#fff"/>
  </svg>)svg";

class SpriteTest : public EngineTest {
 protected:
  /// The pixels of a picture's region of the atlas.
  static Bitmap Pixels(const AtlasRegion& region) {
    const Bitmap& page = Atlas::Instance().Pages().at(region.page).pixels;
    const glm::vec2 size(page.Width(), page.Height());
    const glm::ivec2 from = glm::round(glm::min(region.uv.min, region.uv.max) * size);
    const glm::ivec2 to = glm::round(glm::max(region.uv.min, region.uv.max) * size);
    return page.Crop({Vec2(from), Vec2(to)});
  }
};

TEST_F(SpriteTest, ALargePictureDrawnInBandsIsTheWholePictureWithoutASeam) {
  AddContent("Large.svg", kLarge);
  const Bitmap banded = Pixels(Assets::Load<Sprite>("Large")->Region(0, Sprite::Look::Plain, 1));
  const Bitmap whole = Bitmap::Decode(kLarge);
  ASSERT_EQ(banded.Width(), whole.Width());
  ASSERT_EQ(banded.Height(), whole.Height());

  // The rasteriser's edges are smoothed a little differently when a band starts in their middle, but a band that is
  // off by a row, or a row lost where two meet, differs along the whole row.
  constexpr int kVisible = 12;
  int worstRow = 0;
  int worstCount = 0;
  for (int y = 0; y < whole.Height(); ++y) {
    int count = 0;
    for (int x = 0; x < whole.Width(); ++x) {
      const Pixel a = banded.At(x, y);
      const Pixel b = whole.At(x, y);
      count +=
          std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > kVisible;
    }
    if (count > worstCount) {
      worstCount = count;
      worstRow = y;
    }
  }
  EXPECT_LE(worstCount, 4) << "in row " << worstRow;
}

}  // namespace
}  // namespace velmarsk
