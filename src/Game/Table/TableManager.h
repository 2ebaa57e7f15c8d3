#pragma once

#include <memory>

#include "Data/Tables.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

/// Owns the configuration tables. They are read once and never replaced, so a reference to a row may be kept for as
/// long as the application runs.
class TableManager : public Singleton<TableManager> {
 public:
  /// Reads every table of the pack, unless it has done so already. When one is missing or damaged it keeps none, and
  /// throws an Error naming file, row and cause.
  void Init();

  bool IsLoaded() const { return _tables != nullptr; }
  /// Throws until Init has succeeded.
  const cfg::Tables& Tables() const;

 private:
  std::unique_ptr<const cfg::Tables> _tables;
};

/// The short way in: `Tables().TbItem[id]`.
const cfg::Tables& Tables();

}  // namespace velmarsk
