#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace velmarsk {

/// On every stage template: the name of the stage's map file and the width of its chunks. The stage tool reads the
/// things laid out below it into that file.
class MapElementSaver : public Component {
 public:
  std::string fileName = "MapData.json";
  /// Units of the world.
  float screenWidth = 40;

  TEMPLATE_FIELDS(MapElementSaver, Component, fileName, screenWidth)
};

}  // namespace velmarsk
