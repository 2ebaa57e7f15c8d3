/*
 * Arranges a text into lines, keeps the result until something it depends on changes, and draws it
 * as one quad per letter. Arranged holds that cache, and measuring and drawing both go through it.
 * Layouts are in ems, so multiplying by the font size gives the object's units.
 */
#include "Engine/UI/Text.h"

#include "Engine/Render/Painter.h"

namespace velmarsk {
namespace {

constexpr float kFitStep = 0.95f;
constexpr float kSmallestFit = 0.3f;
/// A rectangle that was sized to the text must not wrap or shrink it over a rounding error.
constexpr float kSlack = 1.001f;

}  // namespace

Vec2 Text::SizeOf(const TextLayout& layout, float em) const {
  return Vec2(layout.width, static_cast<float>(layout.lines.size()) * lineHeight) * em;
}

const Text::Arrangement& Text::Arranged() const {
  const Vec2 room = Object().GetRect().Size() * kSlack;
  Inputs inputs{_text, font, room, fontSize, lineHeight, wrap, fit, markup};
  if (inputs == _arranged.inputs) {
    return _arranged;
  }
  // Also resets the layout and sizes, so a text without a font or a positive size has no lines and
  // measures 0.
  _arranged = {std::move(inputs)};
  if (!font || !(fontSize > 0)) {
    return _arranged;
  }

  const auto arrangeAt = [&](float em) {
    // Smaller letters leave room for more ems, so lines break anew at each size: 360 units hold 10
    // ems at 36 but 20 at 18. Without wrapping the layout stays as it is.
    if (wrap) {
      _arranged.layout = TextLayout::Of(_text, *font, room.x / em, markup);
    }
    _arranged.em = em;
    return SizeOf(_arranged.layout, em);
  };
  // Unlimited room gives the width that the text would take without wrapping.
  _arranged.layout = TextLayout::Of(_text, *font, INFINITY, markup);
  _arranged.naturalWidth = _arranged.layout.width * fontSize;
  Vec2 size = arrangeAt(fontSize);
  _arranged.naturalHeight = size.y;
  // The limit is tested before shrinking, so the last step can pass it slightly: from 36, at most
  // 24 steps lead to about 10.5.
  while (fit && (size.x > room.x || size.y > room.y) && _arranged.em > fontSize * kSmallestFit) {
    size = arrangeAt(_arranged.em * kFitStep);
  }
  return _arranged;
}

float Text::PreferredSize(Axis axis) const {
  return axis == kHorizontal ? Arranged().naturalWidth : Arranged().naturalHeight;
}

Rect Text::TextBounds() const {
  const Arrangement& arranged = Arranged();
  const Vec2 size = SizeOf(arranged.layout, arranged.em);
  // The same share of both boxes is made to coincide: centred, a text 80 wide in a room of 200
  // starts 60 from its left.
  const Vec2 corner = Object().GetRect().Local().At(ShareOf(align)) - size * ShareOf(align);
  return {corner, corner + size};
}

void Text::Draw(Painter& painter) const {
  if (Arranged().layout.lines.empty()) {
    return;
  }
  painter.UseOwnColors();
  // Drawn from back to front. The shadow is a lowered copy of the rim, so it needs an outline.
  if (outline > 0 && shadow > 0) {
    DrawLetters(painter, outline, shadow);
  }
  if (outline > 0) {
    DrawLetters(painter, outline, 0);
  }
  DrawLetters(painter, 0, 0);
}

void Text::DrawLetters(Painter& painter, float rim, float drop) const {
  // Has to precede the uses of _arranged below, since it brings the cache up to date.
  const Rect bounds = TextBounds();
  const float em = _arranged.em;
  const float pixelsPerEm = em * painter.Zoom();
  // Capitals sit in the middle of their line, which is what looks centred on a button.
  float baseline = bounds.max.y - ((lineHeight + font->CapHeight()) / 2 + drop) * em;
  for (const TextLayout::Line& line : _arranged.layout.lines) {
    const float left = bounds.min.x + (bounds.Width() - line.width * em) * ShareOf(align).x;
    for (const TextLayout::Letter& letter : line.letters) {
      const Font::Glyph& glyph = font->GlyphOf(letter.character, pixelsPerEm, rim);
      const Color color = rim > 0 ? outlineColor : letter.color.value_or(GetColor().WithAlpha(1));
      painter.Quad(glyph.region, glyph.bounds, Affine::From({left + letter.x * em, baseline}, 0, Vec2(em)), color);
    }
    baseline -= lineHeight * em;
  }
}

}  // namespace velmarsk
