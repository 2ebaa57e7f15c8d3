#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Atlas.h"

namespace velmarsk {

/// A list of font files, of which the first that has a character draws it: `<Font files="a.otf, b.ttf"/>`.
/// Measures are in ems and do not depend on the window, so text is laid out the same at every size.
class Font : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".font"};

  struct Glyph {
    AtlasRegion region;
    /// Around the pen's place on the baseline; empty for a blank.
    Rect bounds;
  };

  explicit Font(const AssetFile& file);
  ~Font() override;

  float CapHeight() const { return _capHeight; }
  /// How far the pen moves from `character` to `next`, kerning included. `next` is 0 at the end.
  float Advance(char32_t character, char32_t next) const;
  /// Rendered sharp enough for an em of `pixelsPerEm` pixels. With an `outline` in ems, only that rim is drawn.
  const Glyph& GlyphOf(char32_t character, float pixelsPerEm, float outline) const;

 private:
  class Face;

  Face& FaceFor(char32_t character) const;

  std::vector<std::unique_ptr<Face>> _faces;
  float _capHeight = 0;
  mutable std::unordered_map<uint64_t, float> _advances;
  /// By character, size and outline in pixels.
  mutable std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
};

}  // namespace velmarsk
