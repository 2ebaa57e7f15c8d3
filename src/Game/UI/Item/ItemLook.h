#pragma once

#include <optional>
#include <string_view>

namespace velmarsk {

/// What the rows of TbRes and TbItem have in common. The texts are keys, and belong to the tables.
struct ItemLook {
  static constexpr int kLastResourceId = 1000;

  /// None for an id without a row, which is logged.
  static std::optional<ItemLook> Find(int id);

  int Quality;
  std::string_view Icon;
  std::string_view Name;
  std::string_view Desc;
};

}  // namespace velmarsk
