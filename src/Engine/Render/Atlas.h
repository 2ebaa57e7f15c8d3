#pragma once

#include <deque>

#include "Engine/Base/Math.h"
#include "Engine/Base/Registry.h"
#include "Engine/Render/Bitmap.h"

namespace velmarsk {

/// Where a picture lies in the atlas.
struct AtlasRegion {
  /// For plain colour, which every page can draw.
  static constexpr int kAnyPage = -1;

  int page = kAnyPage;
  /// The texture coordinates of the picture's lower-left (min) and upper-right (max) corners.
  Rect uv;

  /// The part between two shares of the picture's width and height.
  AtlasRegion Part(const Rect& share) const { return {page, {uv.At(share.min), uv.At(share.max)}}; }
};

/// Packs every picture and glyph that has been drawn into a few large pages, so that a frame takes few draw calls.
/// Texture coordinate (0, 0) of each page is opaque white.
class Atlas : public Singleton<Atlas> {
 public:
  struct Page {
    Bitmap pixels;
    /// What has been written since the window last uploaded the page, in pixels.
    Rect changed;
  };

  AtlasRegion Add(const Bitmap& picture);
  /// A white disc with a smooth edge, for round ends and plain particles.
  const AtlasRegion& Disc();

  std::deque<Page>& Pages() { return _pages; }

 private:
  /// A row of a page, filled from the left with pictures of about its height.
  struct Shelf {
    int page;
    int top;
    int height;
    int used;
  };

  Shelf& ShelfFor(int width, int height);
  int AddPage(int width, int height);

  std::deque<Page> _pages;
  std::vector<Shelf> _shelves;
  int _openPage = -1;
  int _openPageUsed = 0;
  AtlasRegion _disc;
};

}  // namespace velmarsk
