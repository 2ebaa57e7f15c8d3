/*
 * Passes an image and a sprite path on to UITools::SetIconSprite.
 */
#pragma once

#include "Game/Tools/UITools.h"

namespace velmarsk::UpdateImage {

inline void UpdateImageWithPath(Ref<Image> image, std::string_view path) {
  UITools::SetIconSprite(image, path);
}

}  // namespace velmarsk::UpdateImage
