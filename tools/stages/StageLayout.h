#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"
#include "Game/Car/Map/MapElementData.h"

namespace velmarsk::stages {

/// A car-run stage with the things laid out on it, read from a layout file and the stage template that it names.
///
/// A layout lists the things in the order in which they are placed. Each is put by its template's name, which may carry
/// a copy number, and its place: `pos="x y"`, or `x` with `y` or with `above`, the height over the stage's ground
/// there. `rotation` is in degrees, or "slope" to lie along the ground. A `Row` lays `count` copies `step` apart along
/// x, named as copies are ("Coin", "Coin (1)", ...), each at its own height when placed by `above`:
///
///     <StageLayout stage="Prefab/CarMode/Stage/Level1">
///       <Element name="Tyres" x="310" above="0" rotation="slope"/>
///       <Row name="Coin" x="120" step="3" count="5" above="2.5"/>
///     </StageLayout>
struct StageLayout {
  /// The map file's name, as the stage's MapElementSaver gives it.
  std::string fileName;
  float screenWidth = 40;
  /// The stage's ground in the world, from left to right.
  std::vector<Vec2> ground;
  std::vector<PlacedElement> elements;

  /// The map file of the layout.
  MapChunks Collect() const { return CollectMapElements(elements, screenWidth); }
};

/// Reads a layout; the stage template is looked up in `contentFolder`. Throws, naming the file and line, for a layout
/// or template that cannot be read, and for a place off the ends of the ground.
StageLayout ReadStageLayout(const std::filesystem::path& layoutFile, const std::filesystem::path& contentFolder);

/// The ground's height at x, along straight pieces between its points. Throws off its ends.
float GroundHeight(const std::vector<Vec2>& ground, float x);
/// The ground's slope at x, in degrees.
float GroundSlope(const std::vector<Vec2>& ground, float x);

/// Where the map file of a layout goes in the content folder: "CarMap/" + the file name.
std::filesystem::path MapFilePath(const StageLayout& layout, const std::filesystem::path& contentFolder);

}  // namespace velmarsk::stages
