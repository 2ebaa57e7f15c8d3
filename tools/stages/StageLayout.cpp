/*
 * Reads a stage layout and the stage template it names, and works out where each thing stands.
 * ReadStageLayout loads the ground from the template first, because LayoutReader measures heights
 * and slopes on it while it walks the layout's elements in file order. Document wraps both XML
 * files and gives errors their file and line. GroundHeight and GroundSlope share PieceAt, and
 * their errors carry no line until Guarded adds it.
 */
#include "stages/StageLayout.h"

#include <algorithm>
#include <map>
#include <optional>

#include <pugixml.hpp>

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Parse.h"

namespace velmarsk::stages {
namespace {

namespace fs = std::filesystem;

/// A parsed XML file whose errors name the file and the line.
class Document {
 public:
  explicit Document(const fs::path& file) : _file(file), _text(ReadFile(file)) {
    // The parser works on its own copy, so _text keeps the file as it was read and LineOf can
    // count line breaks in it later.
    const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    if (!parsed) {
      throw Error("{}:{}: {}", _file.string(), LineOf(parsed.offset), parsed.description());
    }
  }

  pugi::xml_node Root() const { return _document.document_element(); }

  Error ErrorAt(pugi::xml_node node, std::string_view message) const {
    return Error("{}:{}: {}", _file.string(), LineOf(node.offset_debug()), message);
  }

  // Only a missing attribute gives nullopt. One that is there but cannot be parsed throws, so a
  // caller's value_or never hides a mistyped value.
  template <class T>
  std::optional<T> Get(pugi::xml_node node, const char* name) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
      return std::nullopt;
    }
    T value{};
    try {
      ParseValue(attribute.value(), value);
    } catch (const std::exception& error) {
      throw ErrorAt(node, fmt::format("{}: {}", name, error.what()));
    }
    return value;
  }

  template <class T>
  T Require(pugi::xml_node node, const char* name) const {
    const std::optional<T> value = Get<T>(node, name);
    return value ? *value : throw ErrorAt(node, fmt::format("<{}> needs {}", node.name(), name));
  }

 private:
  int LineOf(ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
  }

  fs::path _file;
  std::string _text;
  pugi::xml_document _document;
};

/// Components are the elements without a name; objects have one.
pugi::xml_node ComponentOf(pugi::xml_node object, const char* kind) {
  for (const pugi::xml_node child : object.children(kind)) {
    if (!child.attribute("name")) {
      return child;
    }
  }
  return {};
}

/// Reads the map file's name, the chunk width and the ground from the stage template. A new stage stands at the origin,
/// so the ground object's place is all that moves its line.
void ReadStage(StageLayout& layout, const fs::path& templateFile) {
  const Document stage(templateFile);
  const pugi::xml_node root = stage.Root();
  const pugi::xml_node saver = ComponentOf(root, "MapElementSaver");
  if (!saver) {
    throw stage.ErrorAt(root, "the stage has no MapElementSaver");
  }
  layout.fileName = stage.Get<std::string>(saver, "fileName").value_or("MapData.json");
  layout.screenWidth = stage.Get<float>(saver, "screenWidth").value_or(40);
  const pugi::xml_node ground = root.find_child_by_attribute("name", "Ground");
  const pugi::xml_node chain = ground ? ComponentOf(ground, "ChainCollider") : pugi::xml_node();
  if (!chain) {
    throw stage.ErrorAt(root, "the stage has no object Ground with a ChainCollider");
  }
  // Points are relative to the collider, and the collider to its object. With pos "10 0 0" and
  // offset "0 -2", the point (5, 1) lies at (15, -1) in the world.
  const Vec2 shift =
      Vec2(stage.Get<Vec3>(ground, "pos").value_or(Vec3(0))) + stage.Get<Vec2>(chain, "offset").value_or(Vec2(0));
  for (const Vec2& point : stage.Require<std::vector<Vec2>>(chain, "points")) {
    layout.ground.push_back(point + shift);
  }
}

class LayoutReader {
 public:
  LayoutReader(const Document& document, StageLayout& layout) : _document(document), _layout(layout) {}

  void ReadElement(pugi::xml_node node) {
    const std::string name = _document.Require<std::string>(node, "name");
    // Single elements count as copies as well, so a Row of "Coin" after one Element "Coin" starts
    // at "Coin (1)".
    ++_copies[TemplateNameOf(name)];
    // A pos settles the place by itself; x, y and above are then not read.
    if (const std::optional<Vec2> pos = _document.Get<Vec2>(node, "pos")) {
      PlaceAt(node, name, Vec3(*pos, _document.Get<float>(node, "z").value_or(0)));
    } else {
      Place(node, name, _document.Require<float>(node, "x"));
    }
  }

  void ReadRow(pugi::xml_node node) {
    const std::string name = _document.Require<std::string>(node, "name");
    const float x = _document.Require<float>(node, "x");
    const float step = _document.Require<float>(node, "step");
    const int count = _document.Require<int>(node, "count");
    if (count < 1) {
      throw _document.ErrorAt(node, "a row has at least one thing");
    }
    for (int i = 0; i < count; ++i) {
      // Named as copies are: the first of a kind bare, then "(1)", "(2)" and on.
      const int copy = _copies[name]++;
      // With x 120, step 3 and count 5, the things stand at 120, 123, 126, 129 and 132. Place
      // measures the ground anew for each.
      Place(node, copy == 0 ? name : fmt::format("{} ({})", name, copy), x + step * static_cast<float>(i));
    }
  }

 private:
  /// At x, and at y or at a height above the ground there.
  void Place(pugi::xml_node node, const std::string& name, float x) {
    const std::optional<float> y = _document.Get<float>(node, "y");
    const std::optional<float> above = _document.Get<float>(node, "above");
    // Equal means both or neither was given, and either would leave the height unclear.
    if (y.has_value() == above.has_value()) {
      throw _document.ErrorAt(node, fmt::format("{}: give y or above", name));
    }
    // Where the ground is 4 high, an above of 2.5 gives 6.5.
    const float height = y ? *y : Guarded(node, name, [&] { return GroundHeight(_layout.ground, x) + *above; });
    PlaceAt(node, name, Vec3(x, height, _document.Get<float>(node, "z").value_or(0)));
  }

  void PlaceAt(pugi::xml_node node, const std::string& name, Vec3 position) {
    // The word has to be caught before the attribute is read as a number, which would fail on it.
    // A missing attribute compares as empty text and ends up as 0 degrees.
    const bool alongGround = std::string_view(node.attribute("rotation").value()) == "slope";
    const float rotation = alongGround ? Guarded(node, name, [&] { return GroundSlope(_layout.ground, position.x); })
                                       : _document.Get<float>(node, "rotation").value_or(0);
    _layout.elements.push_back({name, position, rotation});
  }

  /// What `measure` finds on the ground, or an error that names the line.
  template <class Measure>
  float Guarded(pugi::xml_node node, const std::string& name, Measure measure) const {
    try {
      return measure();
    } catch (const Error& error) {
      throw _document.ErrorAt(node, fmt::format("{}: {}", name, error.what()));
    }
  }

  const Document& _document;
  StageLayout& _layout;
  /// How many things of each template have been laid so far.
  std::map<std::string, int, std::less<>> _copies;
};

/// The straight piece of the ground under x.
std::pair<Vec2, Vec2> PieceAt(const std::vector<Vec2>& ground, float x) {
  // Both ends of a piece count, so the first and last points are on the ground, and a shared point
  // belongs to the piece on its left. Upright pieces are passed over, which keeps b.x - a.x above
  // zero for GroundHeight. With points at x 0, 10, 10 and 20, x 10 gets the piece from 0 to 10.
  // Ground with fewer than two points has no pieces, so any x throws.
  for (size_t i = 1; i < ground.size(); ++i) {
    if (ground[i - 1].x <= x && x <= ground[i].x && ground[i - 1].x < ground[i].x) {
      return {ground[i - 1], ground[i]};
    }
  }
  throw Error("x {} is off the ground", x);
}

}  // namespace

StageLayout ReadStageLayout(const fs::path& layoutFile, const fs::path& contentFolder) {
  const Document document(layoutFile);
  const pugi::xml_node root = document.Root();
  if (std::string_view(root.name()) != "StageLayout") {
    throw document.ErrorAt(root, "a layout is a <StageLayout>");
  }
  StageLayout layout;
  ReadStage(layout, contentFolder / (document.Require<std::string>(root, "stage") + ".xml"));
  LayoutReader reader(document, layout);
  for (const pugi::xml_node node : root.children()) {
    const std::string_view kind = node.name();
    // Anything between the elements that is not one itself must be passed over here, or it would
    // be refused below as an unknown kind.
    if (node.type() != pugi::node_element) {
      continue;
    }
    if (kind == "Element") {
      reader.ReadElement(node);
    } else if (kind == "Row") {
      reader.ReadRow(node);
    } else {
      throw document.ErrorAt(node, fmt::format("<{}> is neither an Element nor a Row", kind));
    }
  }
  return layout;
}

float GroundHeight(const std::vector<Vec2>& ground, float x) {
  const auto [a, b] = PieceAt(ground, x);
  return Lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
}

// On a piece from (0, 0) to (10, 10) this gives 45. Pieces run from left to right, so the result
// lies between -90 and 90.
float GroundSlope(const std::vector<Vec2>& ground, float x) {
  const auto [a, b] = PieceAt(ground, x);
  return std::atan2(b.y - a.y, b.x - a.x) * kRadiansToDegrees;
}

fs::path MapFilePath(const StageLayout& layout, const fs::path& contentFolder) {
  // Any folders in the name are dropped, so the path stays directly inside CarMap:
  // "Other/Map.json" becomes "CarMap/Map.json".
  return contentFolder / "CarMap" / fs::path(layout.fileName).filename();
}

}  // namespace velmarsk::stages
