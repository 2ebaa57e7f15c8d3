/*
 * Copies each picture into the first shelf that suits its height and has room, opening a new shelf
 * or page when none does, and returns its texture coordinates. Nothing here moves or removes a
 * picture, so a region once handed out keeps its place. Each write widens the page's changed
 * rectangle, which tells what has to be uploaded.
 */
#include "Engine/Render/Atlas.h"

#include <algorithm>
#include <utility>

namespace velmarsk {
namespace {

constexpr int kPageSize = 2048;
/// Pictures with more pixels than this are backdrops, and get a page to themselves.
constexpr int kLargestShared = kPageSize * kPageSize / 4;
/// The top rows of a page hold its white corner.
constexpr int kReservedRows = 2;
/// Each picture is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int kFrame = 1;

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
  const int width = picture.Width() + 2 * kFrame;
  const int height = picture.Height() + 2 * kFrame;
  Shelf& shelf = ShelfFor(width, height);
  // The picture starts at the shelf's old end, which moves on by the framed width: pictures 10 and
  // 20 pixels wide land at 0 and 12.
  const int left = std::exchange(shelf.used, shelf.used + width);

  Page& page = _pages[shelf.page];
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      page.pixels.At(left + x, shelf.top + y) =
          picture.At(std::clamp(x - kFrame, 0, picture.Width() - 1), std::clamp(y - kFrame, 0, picture.Height() - 1));
    }
  }
  const Rect written{Vec2(left, shelf.top), Vec2(left + width, shelf.top + height)};
  page.changed = page.changed.IsEmpty() ? written : page.changed.Including(written.min).Including(written.max);

  const Vec2 pageSize(page.pixels.Width(), page.pixels.Height());
  const Rect inner = written.Inset({kFrame, kFrame, kFrame, kFrame});
  // Pixel rows run down the page, so the lower-left corner takes the larger y. The frame is left
  // out of the region.
  return {shelf.page, {Vec2(inner.min.x, inner.max.y) / pageSize, Vec2(inner.max.x, inner.min.y) / pageSize}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  if (width * height > kLargestShared || std::max(width, height) > kPageSize - kReservedRows) {
    return _shelves.emplace_back(Shelf{AddPage(width, height + kReservedRows), kReservedRows, height, 0});
  }

  const auto fitting = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
    // A framed height of 40 accepts shelves of 40 to 58 rows, 40 + 10 + 8; a taller one would
    // waste too much.
    const bool wastesLittle = shelf.height <= height + height / 4 + 8;
    return shelf.height >= height && wastesLittle && shelf.used + width <= _pages[shelf.page].pixels.Width();
  });
  if (fitting != _shelves.end()) {
    return *fitting;
  }

  // Rows left below the last shelf are given up when the next one does not fit, but the page's
  // shelves go on being searched.
  if (_openPage < 0 || _openPageUsed + height > kPageSize) {
    _openPage = AddPage(kPageSize, kPageSize);
    _openPageUsed = kReservedRows;
  }
  return _shelves.emplace_back(Shelf{_openPage, std::exchange(_openPageUsed, _openPageUsed + height), height, 0});
}

int Atlas::AddPage(int width, int height) {
  Page& page = _pages.emplace_back(Page{Bitmap(width, height), {Vec2(0), Vec2(kReservedRows)}});
  for (int y = 0; y < kReservedRows; ++y) {
    std::fill_n(&page.pixels.At(0, y), kReservedRows, Pixel::From(kWhite));
  }
  return static_cast<int>(_pages.size()) - 1;
}

const AtlasRegion& Atlas::Disc() {
  if (_disc.page == AtlasRegion::kAnyPage) {
    constexpr int kSize = 32;
    constexpr float kRadius = kSize / 2.0f;
    constexpr float kSoftEdge = 2;
    Bitmap disc(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float inside = kRadius - 0.5f - glm::length(Vec2(x, y) + 0.5f - kRadius);
        // A pixel centre 14.5 from the middle gets half alpha; values outside 0 to 1 are clamped
        // on conversion.
        disc.At(x, y) = Pixel::From(kWhite.WithAlpha(inside / kSoftEdge));
      }
    }
    _disc = Add(disc);
  }
  return _disc;
}

}  // namespace velmarsk
