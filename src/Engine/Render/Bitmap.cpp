/*
 * Turns encoded pictures and SDL surfaces into rows of four-byte pixels, and those back into PNG
 * files. Decoding ends in Consume, so that one check there catches both a failed load and a failed
 * conversion.
 */
#include "Engine/Render/Bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Math.h"

namespace velmarsk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t ToByte(float channel) {
  // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5, which is 128.
  return static_cast<uint8_t>(TruncateToInt(Clamp01(channel) * 255 + 0.5f));
}

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  return Consume(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Bitmap Bitmap::Consume(SDL_Surface* surface) {
  // Owned before anything can throw, so the surface is freed on each way out.
  const Surface source(surface, SDL_FreeSurface);
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) {
    throw Error("cannot make a picture: {}", SDL_GetError());
  }
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so each is found by the pitch in bytes and copied on its own.
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    std::copy_n(row, rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels rather than copying them, so they must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 32,
                                                           _width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
  }
}

Bitmap Bitmap::Crop(const Rect& part) const {
  const glm::ivec2 corner = part.min;
  // The part must lie within the bitmap, as the rows are copied without a check.
  Bitmap cropped(RoundToInt(part.Width()), RoundToInt(part.Height()));
  for (int y = 0; y < cropped.Height(); ++y) {
    std::copy_n(&At(corner.x, corner.y + y), cropped.Width(), &cropped.At(0, y));
  }
  return cropped;
}

Rect Bitmap::Ink() const {
  // Starts inside out, so that the first inked pixel sets both corners: a single one at (3, 5)
  // gives (3, 5) to (4, 6).
  Rect ink{Vec2(_width, _height), Vec2(0)};
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y).a != 0) {
        ink = ink.Including(Vec2(x, y)).Including(Vec2(x + 1, y + 1));
      }
    }
  }
  return ink.IsEmpty() ? Rect{} : ink;
}

}  // namespace velmarsk
