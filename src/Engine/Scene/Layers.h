#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace velmarsk {

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layer of an object decides what it collides with and which queries find it. Layers.xml names them and says
/// which meet; the first is the default. An unknown name is an error.
struct Layer {
  int index = 0;

  static Layer Named(std::string_view name);
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);

  LayerMask Mask() const { return LayerMask{1} << index; }
  /// The layers that this one collides with.
  LayerMask Meets() const;

  bool operator==(const Layer&) const = default;
};

/// Sorting layers are drawn in the order of Layers.xml. The one called "Default" has rank 0.
struct SortingLayer {
  int rank = 0;

  static SortingLayer Named(std::string_view name);

  auto operator<=>(const SortingLayer&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm on <=>
};

void ParseValue(std::string_view text, Layer& layer);
void ParseValue(std::string_view text, SortingLayer& layer);

}  // namespace velmarsk
