#pragma once

#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/DrawState.h"

namespace velmarsk {

class Drawable;

struct DrawItem {
  const Drawable* drawable;
  DrawState state;
};

/// Every running drawable of the scene, from the back to the front. Valid until the scene next changes.
std::vector<DrawItem> CollectDrawables();

/// Fills `list` with the scene as a picture of `size` pixels. Drawing changes nothing that the game can see.
void DrawScene(DrawList& list, glm::ivec2 size);

}  // namespace velmarsk
