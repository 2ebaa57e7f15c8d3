/*
 * Compiles tab-separated sheets into the binary tables that the schemas describe. CompileTable
 * matches the header to the schema, checks columns and keys, and then writes the row count
 * followed by the rows. The bytes hold no field names, so a reader depends on the schema's order
 * of fields. CompileTables does this for a whole folder and writes the results into the pack.
 */
#include "tables/TableCompiler.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "Data/Schema.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Parse.h"
#include "tables/ByteWriter.h"
#include "tables/Sheet.h"

namespace velmarsk {
namespace {

namespace fs = std::filesystem;

/// Beyond the end of any row, so that its cells read as empty.
constexpr size_t kAbsentColumn = std::numeric_limits<size_t>::max();

/// A field of the row, and where the sheet has it.
struct Column {
  cfg::FieldSchema field;
  size_t position = kAbsentColumn;
};

const cfg::TableSchema& SchemaOf(const fs::path& file) {
  const auto schema = std::ranges::find(cfg::Schemas(), file.stem().string(), &cfg::TableSchema::fileName);
  if (schema == cfg::Schemas().end()) {
    throw Error("{}: there is no table of this name", file.string());
  }
  return *schema;
}

// The result follows the schema's order, not the sheet's, so moving a column in the sheet does not
// change the compiled bytes.
std::vector<Column> MatchColumns(const Sheet& sheet, const SheetRow& header, const cfg::TableSchema& schema) {
  std::vector<Column> columns;
  for (const cfg::FieldSchema& field : schema.fields) {
    columns.push_back({field});
  }
  for (size_t position = 0; position < header.cells.size(); ++position) {
    const std::string_view name = header.cells[position];
    const auto column = std::ranges::find(columns, name, [](const Column& each) { return each.field.name; });
    if (column == columns.end()) {
      throw sheet.ErrorAt(header, position, fmt::format("this table has no field '{}'", name));
    }
    // The exchange hands back the earlier position, which is still kAbsentColumn the first time a
    // name turns up.
    if (std::exchange(column->position, position) != kAbsentColumn) {
      throw sheet.ErrorAt(header, position, fmt::format("the column '{}' is there twice", name));
    }
  }
  return columns;
}

// Key columns are required under any coverage. Another column may be absent when the coverage is
// not Complete, and its cells are then written as 0 or as empty text.
void RequireColumns(const Sheet& sheet, const SheetRow& header, std::span<const Column> columns, Coverage coverage) {
  for (const auto& [field, position] : columns) {
    if (position == kAbsentColumn && (field.isKey || coverage == Coverage::Complete)) {
      throw sheet.ErrorAt(header, header.cells.size(), fmt::format("the column '{}' is missing", field.name));
    }
  }
}

void WriteCell(ByteWriter& writer, const cfg::FieldSchema& field, std::string_view cell) {
  // An empty number means 0, except in a key, where the empty cell goes to Parse instead of
  // quietly becoming key 0.
  const bool isZero = cell.empty() && !field.isKey;
  switch (field.type) {
    case cfg::FieldType::Int:
      writer.WriteInt(isZero ? 0 : Parse<int>(cell));
      break;
    case cfg::FieldType::Float:
      writer.WriteFloat(isZero ? 0 : Parse<float>(cell));
      break;
    case cfg::FieldType::String:
      writer.WriteString(cell);
      break;
  }
}

void WriteRow(ByteWriter& writer, const Sheet& sheet, const SheetRow& row, std::span<const Column> columns) {
  // Only cells beyond the header are refused. A shorter row is fine, as Cell gives empty text past
  // its end.
  if (row.cells.size() > sheet.Rows().front().cells.size()) {
    throw sheet.ErrorAt(row, row.cells.size() - 1, "this cell has no heading");
  }
  for (const auto& [field, position] : columns) {
    try {
      WriteCell(writer, field, row.Cell(position));
    } catch (const Error& error) {
      throw sheet.ErrorAt(row, position, fmt::format("{}: {}", field.name, error.what()));
    }
  }
}

/// Keys are compared as they are encoded, so that 7 and 07 are the same number.
void RequireUniqueKeys(const Sheet& sheet, std::span<const SheetRow> rows, std::vector<Column> columns) {
  // Works on its own copy of the columns, since it drops those that are not keys. Several key
  // fields form one joint key, and only a repeat of all of them counts. Strings are written with
  // their length first, so the keys "ab", "c" and "a", "bc" stay different.
  std::erase_if(columns, [](const Column& column) { return !column.field.isKey; });
  std::map<std::string, int> lineOfKey;
  for (const SheetRow& row : rows) {
    ByteWriter key;
    WriteRow(key, sheet, row, columns);
    if (const auto [earlier, isNew] = lineOfKey.emplace(key.Bytes(), row.line); !isNew) {
      throw sheet.ErrorAt(row, columns.front().position, fmt::format("line {} has the same key", earlier->second));
    }
  }
}

}  // namespace

std::string CompileTable(const fs::path& file, std::string_view text, Coverage coverage) {
  const cfg::TableSchema& schema = SchemaOf(file);
  const Sheet sheet(file, text);
  if (sheet.Rows().empty()) {
    throw sheet.ErrorAt({}, 0, "the row of field names is missing");
  }
  const SheetRow& header = sheet.Rows().front();
  // Leaves out the header, which the check above has shown to exist. The span points into the
  // sheet and must not outlive it.
  const std::span<const SheetRow> rows = std::span(sheet.Rows()).subspan(1);

  const std::vector<Column> columns = MatchColumns(sheet, header, schema);
  RequireColumns(sheet, header, columns, coverage);
  RequireUniqueKeys(sheet, rows, columns);

  ByteWriter writer;
  writer.WriteInt(static_cast<int>(rows.size()));
  for (const SheetRow& row : rows) {
    WriteRow(writer, sheet, row, columns);
  }
  return writer.Bytes();
}

void CompileTables(const fs::path& folder, const fs::path& pack, Coverage coverage) {
  // All sheets are compiled in memory before the first file is written, so a faulty or missing
  // sheet leaves the pack as it was.
  std::map<std::string, std::string> bytesByName;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".tsv") {
      bytesByName[file.stem()] = CompileTable(file, ReadFile(file), coverage);
    }
  }
  // Only Complete coverage insists on a sheet for each schema. The reverse holds under any
  // coverage: SchemaOf refuses a .tsv file that has no schema.
  for (const cfg::TableSchema& schema : cfg::Schemas()) {
    if (coverage == Coverage::Complete && !bytesByName.contains(schema.fileName)) {
      throw Error("{}.tsv is missing", (folder / schema.fileName).string());
    }
  }
  for (const auto& [name, bytes] : bytesByName) {
    WriteFile(pack / cfg::TablePath(name), bytes);
  }
}

}  // namespace velmarsk
