#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Math.h"

struct SDL_Surface;

namespace velmarsk {

/// Alpha is not premultiplied.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Decodes a PNG or rasterises an SVG. Throws when it is neither.
  static Bitmap Decode(std::string_view bytes);
  /// Copies a surface and frees it. Throws SDL's last error when it is null.
  static Bitmap Consume(SDL_Surface* surface);
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
  std::vector<Pixel>& Pixels() { return _pixels; }

  Bitmap Crop(const Rect& part) const;
  /// The box around the pixels that are not fully transparent.
  Rect Ink() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace velmarsk
