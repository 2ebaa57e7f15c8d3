/*
 * Turns a laid-out stage into map chunks and moves those chunks to and from JSON text.
 * CollectMapElements sorts things into chunks by x and brings names and angles to their file form.
 * WriteMapFile and ParseMapFile share one layout, in which each chunk number holds a list of
 * elements with a position object and a prefabName. Order within a chunk is kept throughout, and
 * malformed text is rejected by throwing.
 */
#include "Game/Car/Map/MapElementData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Base/Error.h"
#include "Engine/Base/Parse.h"

namespace velmarsk {
namespace {

using Json = nlohmann::ordered_json;

float Number(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number()) {
    throw Error("'{}' is not a number", name);
  }
  return found->get<float>();
}

/// The float's shortest decimal form, so that 0.1 is written "0.1" and not as the double nearest the float.
double Written(float value) {
  return std::stod(fmt::format("{}", value));
}

}  // namespace

std::string TemplateNameOf(std::string_view objectName) {
  static const std::regex copyNumber(R"(\s*\(.*?\)$)");
  // "Coin (3)" becomes "Coin". The match starts at the first parenthesis that can reach the end,
  // so "Box (a) (2)" becomes "Box", while "Coin (3) b" stays whole.
  return std::regex_replace(std::string(objectName), copyNumber, "");
}

float PositiveDegrees(float degrees) {
  // The remainder keeps the sign of its input, hence the step below: -90 becomes 270, while 725
  // gives 5 at once.
  float turn = std::fmod(degrees, 360.0f);
  if (turn < 0) {
    turn += 360;
  }
  // A hair below zero comes back as 360 once rounded, and -0 would be written with its sign.
  return turn >= 360 || turn == 0 ? 0.0f : turn;
}

MapChunks CollectMapElements(std::span<const PlacedElement> elements, float screenWidth) {
  // Written as a negation so that NaN is refused too.
  if (!(screenWidth > 0)) {
    throw Error("a chunk is {} units wide", screenWidth);
  }
  MapChunks chunks;
  for (const PlacedElement& element : elements) {
    // Rounded down, not toward zero: at width 20, x = 45 lands in chunk 2 and x = -5 in chunk -1,
    // not 0.
    const int chunk = FloorToInt(element.position.x / screenWidth);
    chunks[chunk].push_back(
        {SerializableVector3(element.position, PositiveDegrees(element.rotation)), TemplateNameOf(element.objectName)});
  }
  return chunks;
}

MapChunks ParseMapFile(std::string_view json) {
  // Text that is not JSON gives a discarded value here, which is no object and so meets the same
  // error.
  const Json file = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) {
    throw Error("a map file is an object of chunks");
  }
  MapChunks chunks;
  for (const auto& [key, elements] : file.items()) {
    if (!elements.is_array()) {
      throw Error("chunk {} is not a list", key);
    }
    // A chunk beyond the reach of an int lies beyond any stage, and is left out with its things.
    const auto chunk64 = Parse<int64_t>(key);
    if (chunk64 < std::numeric_limits<int>::min() || chunk64 > std::numeric_limits<int>::max()) {
      continue;
    }
    const int chunk = static_cast<int>(chunk64);
    std::vector<MapElementData>& list = chunks[chunk];
    for (const Json& element : elements) {
      const auto position = element.find("position");
      const auto name = element.find("prefabName");
      if (!element.is_object() || position == element.end() || !position->is_object() || name == element.end() ||
          !name->is_string()) {
        throw Error("an element of chunk {} lacks its position or its name", key);
      }
      list.push_back(
          {{Number(*position, "x"), Number(*position, "y"), Number(*position, "z"), Number(*position, "rotationZ")},
           name->get<std::string>()});
    }
  }
  return chunks;
}

std::string WriteMapFile(const MapChunks& chunks) {
  Json file = Json::object();
  for (const auto& [chunk, elements] : chunks) {
    // The reference holds for this round alone: ordered_json keeps its members in a vector, and
    // adding the next chunk may move them.
    Json& list = file[std::to_string(chunk)] = Json::array();
    for (const MapElementData& element : elements) {
      const SerializableVector3& at = element.position;
      list.push_back(
          {{"position",
            {{"x", Written(at.x)}, {"y", Written(at.y)}, {"z", Written(at.z)}, {"rotationZ", Written(at.rotationZ)}}},
           {"prefabName", element.prefabName}});
    }
  }
  return file.dump(1, '\t');
}

}  // namespace velmarsk
