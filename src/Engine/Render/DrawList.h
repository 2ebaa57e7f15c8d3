#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Material.h"

namespace velmarsk {

/// One frame as triangles, in pixels of the picture with y down. The window hands it to SDL, a screenshot to Rasterize.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
  };

  /// One draw call: a run of triangles that share their atlas page, blending and clipping.
  struct Batch {
    int page;
    Blend blend;
    Rect clip;
    int firstVertex;
    /// Indices count from the batch's first vertex.
    int firstIndex;
    int vertexCount = 0;
    int indexCount = 0;
  };

  glm::ivec2 size;
  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace velmarsk
