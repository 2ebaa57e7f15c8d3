#include "Engine/Render/Font.h"

#include <SDL_ttf.h>

#include "Engine/Assets/XmlFile.h"

namespace velmarsk {
namespace {

/// Large enough that measures in whole pixels are exact for our purposes.
constexpr int kMeasuringSize = 512;
/// Glyphs are rendered at these sizes only, so that text that grows and shrinks does not flood the atlas.
constexpr std::array kGlyphSizes = {12, 16, 20, 24, 30, 38, 48, 60, 76, 96, 128, 176};

int GlyphSizeFor(float pixelsPerEm) {
  const auto* size = std::ranges::find_if(kGlyphSizes, [&](int candidate) { return candidate >= pixelsPerEm; });
  return size == kGlyphSizes.end() ? kGlyphSizes.back() : *size;
}

/// White all over, with a clear margin of one pixel in which the edge can fade.
Bitmap Padded(const Bitmap& ink) {
  Bitmap padded(ink.Width() + 2, ink.Height() + 2, Pixel::From(kWhite.WithAlpha(0)));
  for (int y = 0; y < ink.Height(); ++y) {
    for (int x = 0; x < ink.Width(); ++x) {
      padded.At(x + 1, y + 1).a = ink.At(x, y).a;
    }
  }
  return padded;
}

}  // namespace

/// One font file, open twice: at the measuring size, and at whichever size was rendered last.
class Font::Face {
 public:
  explicit Face(const std::filesystem::path& file) : _measuring(Open(file)), _rendering(Open(file)) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character); }

  float Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  /// SDL_ttf applies modern kerning tables only when it shapes a whole text, so measure the pair as one.
  float Kerning(char first, char second) const {
    const int together = Width({' ', first, second, ' '}) + Width("  ");
    const int apart = Width({' ', first, ' '}) + Width({' ', second, ' '});
    return static_cast<float>(together - apart) / kMeasuringSize;
  }

  Rect Ink(char32_t character) const {
    glm::ivec2 min;
    glm::ivec2 max;
    TTF_GlyphMetrics32(_measuring.get(), character, &min.x, &max.x, &min.y, &max.y, nullptr);
    return {Vec2(min) / float{kMeasuringSize}, Vec2(max) / float{kMeasuringSize}};
  }

  Glyph Render(char32_t character, int size, int outline) {
    if (Ink(character).IsEmpty()) {
      return {};
    }
    TTF_SetFontSize(_rendering.get(), size);
    TTF_SetFontOutline(_rendering.get(), 0);
    glm::ivec2 reach;
    TTF_GlyphMetrics32(_rendering.get(), character, &reach.x, nullptr, nullptr, &reach.y, nullptr);
    // The picture begins at the pen and the top of the line, unless the glyph reaches beyond them.
    const Vec2 corner(std::min(0, reach.x), std::max(TTF_FontAscent(_rendering.get()), reach.y));
    const Bitmap plain = Draw(character);
    const Vec2 center = corner + plain.Ink().Center() * Vec2(1, -1);

    TTF_SetFontOutline(_rendering.get(), outline);
    const Bitmap drawn = outline > 0 ? Draw(character) : plain;
    const Bitmap picture = Padded(drawn.Crop(drawn.Ink()));
    const auto em = static_cast<float>(size);
    return {Atlas::Instance().Add(picture), Rect::Around(center / em, Vec2(picture.Width(), picture.Height()) / em)};
  }

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };
  using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static Handle Open(const std::filesystem::path& file) {
    Handle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) {
      throw Error("cannot open the font {}: {}", file.string(), TTF_GetError());
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  int Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), text.c_str(), &width, nullptr);
    return width;
  }

  /// Empty for a character that SDL_ttf shapes to nothing and then refuses to draw, such as a word joiner.
  Bitmap Draw(char32_t character) const {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(_rendering.get(), character, {255, 255, 255, 255});
    return surface ? Bitmap::Consume(surface) : Bitmap();
  }

  Library _library;
  Handle _measuring;
  Handle _rendering;
};

Font::Font(const AssetFile& file) : Asset(file.path) {
  const XmlFile xml(file);
  constexpr std::array<std::string_view, 1> kAsWritten = {""};
  for (const std::string& name : xml.Require<std::vector<std::string>>(xml.Root(), "files")) {
    const std::optional<AssetFile> found = Assets::Locate(name, kAsWritten);
    if (!found) {
      throw xml.ErrorAt(xml.Root(), fmt::format("there is no font file '{}'", name));
    }
    _faces.push_back(std::make_unique<Face>(found->file));
  }
  if (_faces.empty()) {
    throw xml.ErrorAt(xml.Root(), "a font needs at least one file");
  }
  _capHeight = FaceFor('H').Ink('H').max.y;
}

Font::~Font() = default;

Font::Face& Font::FaceFor(char32_t character) const {
  const auto face = std::ranges::find_if(_faces, [&](const auto& candidate) { return candidate->Has(character); });
  return face == _faces.end() ? *_faces.front() : **face;
}

float Font::Advance(char32_t character, char32_t next) const {
  const auto isKerned = [](char32_t one) { return one > ' ' && one <= '~'; };
  if (!isKerned(character) || !isKerned(next)) {
    next = 0;
  }
  const auto [entry, isNew] = _advances.try_emplace(uint64_t{character} << 32 | next);
  if (isNew) {
    const Face& face = FaceFor(character);
    entry->second = face.Advance(character) + (next ? face.Kerning(char(character), char(next)) : 0);
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t character, float pixelsPerEm, float outline) const {
  const int size = GlyphSizeFor(pixelsPerEm);
  const int rim = outline > 0 ? std::clamp(RoundToInt(outline * static_cast<float>(size)), 1, size) : 0;
  const auto [entry, isNew] = _glyphs.try_emplace({character, size, rim});
  if (isNew) {
    entry->second = FaceFor(character).Render(character, size, rim);
  }
  return entry->second;
}

}  // namespace velmarsk
