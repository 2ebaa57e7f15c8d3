#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Atlas.h"

namespace velmarsk {

class XmlFile;

/// A picture, or a strip of equal frames. An SVG says how it is used in attributes of its root element (see
/// docs/content.md), and is rasterised when it is first drawn, at about the size it has on screen.
class Sprite : public Asset {
 public:
  static constexpr std::array<std::string_view, 2> kExtensions = {".svg", ".png"};

  /// SDL draws without shaders, so each look is a copy of the picture.
  enum class Look { Plain, Grey, Silhouette };

  explicit Sprite(const AssetFile& file);

  /// Of one frame, in pixels, which are also the units of the user interface.
  Vec2 Size() const { return _size; }
  int FrameCount() const { return _frameCount; }
  /// The margins that keep their size when an image stretches the picture.
  const Edges& Border() const { return _border; }
  /// The picture around its pivot, in world units.
  Rect Bounds() const { return {-_pivot * _size / _pixelsPerUnit, (Vec2(1) - _pivot) * _size / _pixelsPerUnit}; }

  /// `zoom` is how many pixels of the window one pixel of the picture covers.
  const AtlasRegion& Region(int frame, Look look, float zoom) const;

 private:
  void ReadSvg(const XmlFile& xml);
  Bitmap Rasterize(int detail) const;

  /// For an SVG, all that follows the root's size attributes and view box; for a PNG, the file.
  std::string _source;
  /// The part of an SVG's drawing that the picture shows: x, y, width and height in its own units.
  glm::vec4 _viewBox{};
  bool _isVector = false;
  Vec2 _size;
  Vec2 _pivot{0.5f};
  Edges _border;
  float _pixelsPerUnit = 40;
  int _frameCount = 1;
  /// The frames, by look and by detail: the power of two by which the picture was scaled.
  mutable std::map<std::pair<Look, int>, std::vector<AtlasRegion>> _regions;
};

}  // namespace velmarsk
