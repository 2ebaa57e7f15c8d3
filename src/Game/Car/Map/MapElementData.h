#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"

namespace velmarsk {

/// A place and a turn about z in a map file.
struct SerializableVector3 {
  SerializableVector3() = default;
  SerializableVector3(float x, float y, float z, float rotationZ) : x(x), y(y), z(z), rotationZ(rotationZ) {}
  SerializableVector3(Vec3 position, float rotation)
      : SerializableVector3(position.x, position.y, position.z, rotation) {}

  Vec3 ToVector3() const { return {x, y, z}; }
  /// Degrees.
  float ToRotation() const { return rotationZ; }

  float x = 0;
  float y = 0;
  float z = 0;
  /// Degrees, written from 0 up to 360.
  float rotationZ = 0;
};

/// One thing on a stage: the template under "Prefab/CarMode/Item/" and where it stands.
struct MapElementData {
  SerializableVector3 position;
  std::string prefabName;
};

/// A map file: the things of each chunk of the stage, a chunk being a screen's width of it, in placing order.
using MapChunks = std::map<int, std::vector<MapElementData>>;

/// A thing as it stands on a stage being laid out: the name of its object, which may end in the number in parentheses
/// that copies are given ("Coin (3)"), its place in the world and its turn about z in degrees, of any sign.
struct PlacedElement {
  std::string objectName;
  Vec3 position{0};
  float rotation = 0;
};

/// The template of a laid-out thing: its object's name less a trailing "(...)" and the blanks before it.
std::string TemplateNameOf(std::string_view objectName);
/// The same turn, from 0 up to but not including 360.
float PositiveDegrees(float degrees);
/// What the map file of a stage holds for its things, given in the order in which they are laid out: each in the list
/// of chunk floor(x / screenWidth), in that order.
MapChunks CollectMapElements(std::span<const PlacedElement> elements, float screenWidth);

/// Reads a map file: an object whose property names are the chunks' numbers. Throws, naming what is wrong, for text
/// that is no such file.
MapChunks ParseMapFile(std::string_view json);
/// The text of a map file, as the stage tool writes it.
std::string WriteMapFile(const MapChunks& chunks);

/// A dictionary laid flat as two lists of equal length, for writers that cannot keep dictionaries.
template <class Key, class Value>
struct Serialization {
  Serialization() = default;
  explicit Serialization(const std::map<Key, Value>& dictionary) {
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  std::vector<Key> keys;
  std::vector<Value> values;
};

}  // namespace velmarsk
