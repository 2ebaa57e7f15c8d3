#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmarsk {

enum class Coverage {
  /// Every table and every column must be there.
  Complete,
  /// For test content laid over the pack: tables may be left out, and a column that is left out is 0 or empty.
  Partial,
};

/// The bytes of the table that `file` is named after ("tbitem", or a path to tbitem.tsv), from the text of its Sheet.
/// The first row names the fields, in any order. An empty number is 0, except in a key. Throws an Error with file,
/// line and column at the first wrong column, bad number or repeated key.
std::string CompileTable(const std::filesystem::path& file, std::string_view text, Coverage coverage);

/// Compiles each `<folder>/<name>.tsv` into `<pack>/Data/<name>`. Writes nothing unless all of them are sound.
void CompileTables(const std::filesystem::path& folder, const std::filesystem::path& pack, Coverage coverage);

}  // namespace velmarsk
