/*
 * Finds what a cell shows of an id by reading one row of TbRes or TbItem.
 */
#include "Game/UI/Item/ItemLook.h"

#include "Engine/Base/Log.h"
#include "Game/Table/TableManager.h"

namespace velmarsk {
namespace {

template <class Table>
std::optional<ItemLook> FindIn(const Table& table, int id) {
  if (const auto* row = table.GetOrDefault(id)) {
    return ItemLook{row->Quality, row->Icon, row->Name, row->Desc};
  }
  Log::Error("there is no resource or item {} to show", id);
  return std::nullopt;
}

}  // namespace

std::optional<ItemLook> ItemLook::Find(int id) {
  // Ids are split by range: 1000 is still sought in TbRes, 1001 in TbItem.
  return id <= kLastResourceId ? FindIn(Tables().TbRes, id) : FindIn(Tables().TbItem, id);
}

}  // namespace velmarsk
