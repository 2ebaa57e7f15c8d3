/*
 * Looks up layers and sorting layers by name in the asset "Layers". LayerFile parses the XML into
 * lists of names and a table of masks, and the lookups below reach it through File(). An index is
 * the position of a name in its list, so reordering the elements of the file renumbers the layers.
 */
#include "Engine/Scene/Layers.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Assets/XmlFile.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {
namespace {

// A mask has 32 bits, so there can be 32 layers, with indices 0 to 31. That also keeps the shift
// in Layer::Mask() in range.
constexpr size_t kMostLayers = std::numeric_limits<LayerMask>::digits;

int IndexIn(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    throw Error("Layers.xml has no {} '{}'", kind, name);
  }
  return static_cast<int>(found - names.begin());
}

class LayerFile : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions = {".xml"};

  explicit LayerFile(const AssetFile& file) : Asset(file.path) {
    const XmlFile xml(file);
    for (const pugi::xml_node element : xml.Root().children("SortingLayer")) {
      sortingLayers.push_back(xml.Require<std::string>(element, "name"));
    }
    for (const pugi::xml_node element : xml.Root().children("Layer")) {
      xml.AllowOnly(element, {"name", "meets"});
      if (layers.size() == kMostLayers) {
        throw xml.ErrorAt(element, "too many layers");
      }
      layers.push_back(xml.Require<std::string>(element, "name"));
    }
    // A second pass, because "meets" may name a layer that comes later in the file.
    for (const pugi::xml_node element : xml.Root().children("Layer")) {
      const Layer layer{IndexIn(layers, element.attribute("name").value(), "layer")};
      for (const std::string_view name : SplitList(element.attribute("meets").value())) {
        const Layer other{IndexIn(layers, name, "layer")};
        // Sets both directions, so a pair need be written on only one of its layers. If layer 1
        // names layer 3, meets[1] gains 8 and meets[3] gains 2.
        meets.at(layer.index) |= other.Mask();
        meets.at(other.index) |= layer.Mask();
      }
    }
  }

  std::vector<std::string> layers;
  std::array<LayerMask, kMostLayers> meets{};
  std::vector<std::string> sortingLayers;
};

const LayerFile& File() {
  struct Loaded {
    AssetPtr<LayerFile> file = Assets::Require<LayerFile>("Layers");
  };
  return *Registry::Get<Loaded>().file;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  return {IndexIn(File().layers, name, "layer")};
}

LayerMask Layer::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) {
    mask |= Named(name).Mask();
  }
  return mask;
}

LayerMask Layer::Meets() const {
  return File().meets.at(index);
}

SortingLayer SortingLayer::Named(std::string_view name) {
  const auto& names = File().sortingLayers;
  // With the order "Back", "Default", "Front" the ranks are -1, 0 and 1. A file without "Default"
  // makes every lookup throw.
  return {IndexIn(names, name, "sorting layer") - IndexIn(names, "Default", "sorting layer")};
}

void ParseValue(std::string_view text, Layer& layer) {
  layer = Layer::Named(text);
}

void ParseValue(std::string_view text, SortingLayer& layer) {
  layer = SortingLayer::Named(text);
}

}  // namespace velmarsk
