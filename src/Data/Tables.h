#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Rows/BattleLevels.h"
#include "Data/Rows/BattleSkills.h"
#include "Data/Rows/Cars.h"
#include "Data/Rows/Chapters.h"
#include "Data/Rows/Common.h"
#include "Data/Rows/Equipment.h"
#include "Data/Rows/Lobby.h"
#include "Data/Rows/Player.h"
#include "Data/Rows/Shop.h"
#include "Data/Rows/Tasks.h"
#include "Data/Rows/Texts.h"
#include "Data/Table.h"

namespace cfg {

#define TABLE(Name, ...) using Name = __VA_ARGS__;
#include "Data/TableList.inc"
#undef TABLE

/// Every table of TableList.inc, each a member named like its type. It never changes, so any thread may read it.
class Tables {
  /// Comes first, because it is filled while the members below are made.
  std::vector<std::shared_ptr<const void>> _owned;

 public:
  /// Gives the bytes at a path such as "Data/tbitem", or none when there is no such file.
  using Loader = std::function<std::optional<std::string>(const std::string& path)>;

  /// Throws an Error naming file, row and cause at the first table that is missing or damaged.
  explicit Tables(const Loader& loader);

  // As references, the tables cost a file compile time only when it uses them.
#define TABLE(Name, ...) const cfg::Name& Name;
#include "Data/TableList.inc"
#undef TABLE

 private:
  template <class T>
  const T& Load(std::string_view name, const Loader& loader);
};

}  // namespace cfg
