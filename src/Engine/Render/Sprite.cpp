/*
 * Loads a picture and makes its pixels only when a region of it is first asked for. The
 * constructor learns the size and keeps the source: the bytes of a bitmap, or the text of an SVG
 * with its header cut off, so that Rasterize can put one of any size in front. Region picks a
 * level of detail, rasterises the whole strip of frames once for each look and level, and keeps
 * the atlas regions for later calls.
 */
#include "Engine/Render/Sprite.h"

#include <sstream>

#include "Engine/Assets/XmlFile.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Parallel.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

constexpr float kLargestSide = 4096;
// Detail counts in powers of two, so this is a quarter of the full size.
constexpr int kCoarsestDetail = -2;
/// The rasteriser's time grows with the rows of a picture times its shapes, so a large picture, such as a backdrop of
/// the whole screen, is drawn in bands of rows at once on the thread pool.
constexpr int kBandRows = 64;
constexpr int kMostBands = 16;
constexpr int kLeastBandedPixels = 256 * 256;

/// "x y width height", with blanks or commas between.
glm::vec4 ParseViewBox(const XmlFile& xml, pugi::xml_node root) {
  std::string text = root.attribute("viewBox").value();
  std::ranges::replace(text, ',', ' ');
  std::vector<float> numbers;
  for (const std::string_view word : Split(text, ' ')) {
    // A comma followed by a blank has become two blanks, with an empty word between them.
    if (!word.empty()) {
      numbers.push_back(Parse<float>(word));
    }
  }
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
    throw xml.ErrorAt(root, fmt::format("the view box '{}' is not four numbers with a size", text));
  }
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

pugi::xml_node WithId(pugi::xml_node root, std::string_view link) {
  // Only links of the form "#name" match; for others the node is null, which the caller must
  // check.
  return root.find_node(
      [&](pugi::xml_node node) { return link.starts_with('#') && link.substr(1) == node.attribute("id").value(); });
}

/// The rasteriser ignores <use>, which is what keeps hand-written art short, so each becomes a group with a copy.
void ExpandUses(const XmlFile& xml) {
  constexpr int kMostUses = 5000;
  const auto isUse = [](pugi::xml_node node) { return node.name() == std::string_view("use"); };
  int count = 0;
  // Searches from the root each time, because a copy can bring further uses with it. One that
  // contains itself would go on for ever, which the limit stops.
  while (pugi::xml_node use = xml.Root().find_node(isUse)) {
    const pugi::xml_node original = WithId(xml.Root(), use.attribute("href").value());
    if (!original || ++count > kMostUses) {
      throw xml.ErrorAt(use, fmt::format("cannot use '{}'", use.attribute("href").value()));
    }
    const std::string shift = fmt::format("translate({} {})", xml.Get(use, "x", 0.0f), xml.Get(use, "y", 0.0f));
    // The copy goes inside the use, which then becomes a group itself, so the attributes of the
    // use, such as a fill or a transform, still apply to it. The copied node gives up its id,
    // which stays with the original.
    pugi::xml_node shifted = use.append_child("g");
    shifted.append_attribute("transform") = shift.c_str();
    shifted.append_copy(original).remove_attribute("id");
    use.set_name("g");
  }
}

// The weights add up to 256, so white stays 255. Alpha is kept, and every look but Grey turns
// white, ready to take its colour from the tint, so this must not be called for Plain.
void ApplyLook(Bitmap& picture, Sprite::Look look) {
  for (Pixel& pixel : picture.Pixels()) {
    const int luma = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256;
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(look == Sprite::Look::Grey ? luma : 255);
  }
}

}  // namespace

Sprite::Sprite(const AssetFile& file) : Asset(file.path), _isVector(file.file.extension() == ".svg") {
  if (_isVector) {
    ReadSvg(XmlFile(file));
    return;
  }
  _source = ReadFile(file.file);
  try {
    // Decoded only to learn the size, and so that a broken file fails at loading, under its own
    // name.
    const Bitmap picture = Bitmap::Decode(_source);
    _size = {picture.Width(), picture.Height()};
  } catch (const Error& error) {
    throw Error("{}: {}", file.DisplayName(), error.what());
  }
}

void Sprite::ReadSvg(const XmlFile& xml) {
  pugi::xml_node root = xml.Root();
  const Vec2 whole(xml.Require<float>(root, "width"), xml.Require<float>(root, "height"));
  _frameCount = xml.Get(root, "data-frames", _frameCount);
  _pivot = xml.Get(root, "data-pivot", _pivot);
  _border = xml.Get(root, "data-border", _border);
  _pixelsPerUnit = xml.Get(root, "data-pixels-per-unit", _pixelsPerUnit);
  if (_frameCount < 1 || _pixelsPerUnit <= 0 || whole.x < _frameCount || whole.y < 1 ||
      std::max(whole.x, whole.y) > kLargestSide) {
    throw xml.ErrorAt(root, "the size, frame count or pixels per unit is out of range");
  }
  // The file's width is that of all frames side by side: 300 with three frames makes each 100
  // wide.
  _size = {whole.x / _frameCount, whole.y};

  ExpandUses(xml);
  _viewBox = root.attribute("viewBox") ? ParseViewBox(xml, root) : glm::vec4(0, 0, whole.x, whole.y);
  // Rasterize writes these three itself, and an attribute given twice is not valid XML.
  root.remove_attribute("viewBox");
  root.remove_attribute("width");
  root.remove_attribute("height");
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  // What is left starts right after the tag's name, so Rasterize can join it to a header of its
  // own.
  _source = text.str().substr(std::string_view("<svg").size());
}

Bitmap Sprite::Rasterize(int detail) const {
  if (!_isVector) {
    return Bitmap::Decode(_source);
  }
  // Rounding up each frame, and not the strip, keeps the strip's width a multiple of the frame
  // count, which Region relies on to cut it: at detail -1, frames 25 wide become 13, and three of
  // them 39.
  const glm::ivec2 frame = glm::ceil(_size * std::ldexp(1.0f, detail));
  const glm::ivec2 whole(frame.x * _frameCount, frame.y);
  // Rounded up so that there are never more than kMostBands: 1920 by 1080 gives 68 rows a band,
  // which makes 15 full bands and a last one of 60 rows.
  const int bandRows =
      whole.x * whole.y < kLeastBandedPixels ? whole.y : std::max(kBandRows, (whole.y + kMostBands - 1) / kMostBands);
  struct Band {
    int top;
    Bitmap pixels;
  };
  std::vector<Band> bands;
  for (int top = 0; top < whole.y; top += bandRows) {
    bands.push_back({top, {}});
  }
  // Each band is the whole drawing through a view box of its own rows, at the same scale.
  const float unitsPerRow = _viewBox[3] / static_cast<float>(whole.y);
  ParallelForEach(
      bands,
      [&](Band& band) {
        const int rows = std::min(bandRows, whole.y - band.top);
        // Rounding can change the proportions slightly. Without preserveAspectRatio="none" the
        // drawing would be fitted and centred in each band, and the bands would not meet.
        band.pixels = Bitmap::Decode(
            fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", whole.x,
                        rows, _viewBox[0], _viewBox[1] + static_cast<float>(band.top) * unitsPerRow, _viewBox[2],
                        static_cast<float>(rows) * unitsPerRow, _source));
        // The copy below takes every band to be exactly as wide as the picture; another size would
        // shift rows or write past the end.
        if (band.pixels.Width() != whole.x || band.pixels.Height() != rows) {
          throw Error("{}: a band of rows came out {} by {}", Path(), band.pixels.Width(), band.pixels.Height());
        }
      },
      1);
  if (bands.size() == 1) {
    return std::move(bands.front().pixels);
  }
  Bitmap picture(whole.x, whole.y);
  for (Band& band : bands) {
    std::ranges::copy(band.pixels.Pixels(), &picture.At(0, band.top));
  }
  return picture;
}

const AtlasRegion& Sprite::Region(int frame, Look look, float zoom) const {
  // Leans to the finer copy: shrinking a picture a little looks better than enlarging it.
  const int finest = std::max(_size.x, _size.y) * 4 <= kLargestSide ? 1 : 0;
  // A zoom of 1.3 has a log2 of 0.38; with the lean it is 0.58 and rounds to 1, the copy of twice
  // the size. Bitmaps have only their own size.
  const int detail = _isVector ? std::clamp(RoundToInt(std::log2(zoom) + 0.2f), kCoarsestDetail, finest) : 0;

  std::vector<AtlasRegion>& frames = _regions[{look, detail}];
  // Filled on the first request for this look and detail. If Rasterize throws, the entry stays
  // empty and the next call tries again.
  if (frames.empty()) {
    Bitmap strip = Rasterize(detail);
    if (look != Look::Plain) {
      ApplyLook(strip, look);
    }
    const int width = strip.Width() / _frameCount;
    for (int i = 0; i < _frameCount; ++i) {
      frames.push_back(Atlas::Instance().Add(strip.Crop({Vec2(i * width, 0), Vec2((i + 1) * width, strip.Height())})));
    }
  }
  // A frame out of range shows the first or the last one.
  return frames[std::clamp(frame, 0, _frameCount - 1)];
}

}  // namespace velmarsk
