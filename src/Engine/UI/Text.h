#pragma once

#include <string>

#include "Engine/Render/Font.h"
#include "Engine/UI/Align.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/TextLayout.h"

namespace velmarsk {

/// A text in the object's rectangle. Outside a canvas it stands in the world, and its sizes are world units.
class Text : public Graphic, public LayoutContent {
 public:
  Text() { hitTarget = false; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// What the player reads: the text without its colour tags.
  std::string PlainText() const { return markup ? TextLayout::WithoutMarkup(_text) : _text; }

  /// The box that the letters take up, in the object's space.
  Rect TextBounds() const;
  float PreferredSize(Axis axis) const override;

  void Draw(Painter& painter) const override;

  AssetPtr<Font> font;
  float fontSize = 36;
  Align align = Align::Center;
  /// From baseline to baseline, in ems.
  float lineHeight = 1.2f;
  bool wrap = false;
  /// Shrinks the letters as far as needed for the text to stay inside the rectangle.
  bool fit = false;
  /// Whether <color=#hex> tags are obeyed. Switch it off for what the player or a server wrote.
  bool markup = true;
  /// The width of the rim around the letters and how far its copy drops below them, in ems.
  float outline = 0;
  float shadow = 0;
  Color outlineColor = kBlack;

 private:
  /// All that the arrangement depends on. Comparing it is cheap, and spares every field a setter.
  struct Inputs {
    std::string text;
    AssetPtr<Font> font;
    Vec2 room;
    float fontSize = 0;
    float lineHeight = 0;
    bool wrap = false;
    bool fit = false;
    bool markup = false;

    bool operator==(const Inputs&) const = default;
  };

  struct Arrangement {
    Inputs inputs;
    TextLayout layout;
    /// The font size after fitting.
    float em = 0;
    /// Before fitting.
    float naturalWidth = 0;
    float naturalHeight = 0;
  };

  const Arrangement& Arranged() const;
  Vec2 SizeOf(const TextLayout& layout, float em) const;
  void DrawLetters(Painter& painter, float rim, float drop) const;

  std::string _text;
  mutable Arrangement _arranged;

  TEMPLATE_FIELDS(Text, Graphic, _text, font, fontSize, align, lineHeight, wrap, fit, markup, outline, shadow,
                  outlineColor)
};

}  // namespace velmarsk
