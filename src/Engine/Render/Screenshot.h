#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Bitmap.h"

namespace velmarsk {

/// The scene as it would be seen in a window of this size. Needs no display.
Bitmap TakeScreenshot(glm::ivec2 size = {1280, 720});

}  // namespace velmarsk
