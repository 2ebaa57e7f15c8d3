#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cfg {

enum class FieldType { Int, Float, String };

struct FieldSchema {
  std::string_view name;
  FieldType type;
  bool isKey;
};

/// What a tool must know to write a table's file, which says nothing about itself.
struct TableSchema {
  std::string fileName;
  /// In file order.
  std::vector<FieldSchema> fields;
};

/// The schema of every table, in load order.
const std::vector<TableSchema>& Schemas();

/// "tbitem" for "TbItem".
std::string TableFileName(std::string_view tableName);

/// Where a table lies in the pack: "Data/tbitem" for "tbitem".
std::string TablePath(std::string_view fileName);

}  // namespace cfg
