/*
 * Derives a description of each table's file from the row structs themselves. Schemas expands
 * TableList.inc into one Describe call per table, which walks the fields that ROW_FIELDS
 * registered and marks those that are also key fields of the table. Tables.cpp reads rows by the
 * same field list and builds its paths with the same two name functions, so a file written by this
 * schema has the layout the loader expects.
 */
#include "Data/Schema.h"

#include <algorithm>
#include <cctype>

#include <boost/describe/members.hpp>

#include "Data/Tables.h"

namespace cfg {
namespace {

template <class Row>
constexpr FieldType TypeOf(int Row::*) {
  return FieldType::Int;
}

template <class Row>
constexpr FieldType TypeOf(float Row::*) {
  return FieldType::Float;
}

template <class Row>
constexpr FieldType TypeOf(std::string Row::*) {
  return FieldType::String;
}

// Fields of different types cannot be compared with ==, so each pointer is first wrapped into a
// type of its own, and the types are compared.
template <auto kField, auto... kOthers>
constexpr bool kIsOneOf = (std::is_same_v<std::integral_constant<decltype(kField), kField>,
                                          std::integral_constant<decltype(kOthers), kOthers>> ||
                           ...);

// Converts to whatever type an initialiser needs. The conversion has no body because it is only
// named inside a requires expression, which is never run.
struct AnyValue {
  template <class T>
  operator T() const;
};

/// Whether the struct still has room for an initialiser after one for each listed field.
template <class Row, class... Fields>
concept HasUnlistedField = requires {
  Row{(Fields(), AnyValue())..., AnyValue()};
};

template <class Row, auto... kKeyFields, template <class...> class List, class... Fields>
std::vector<FieldSchema> DescribeFields(const TableBase<Row, kKeyFields...>*, List<Fields...>) {
  static_assert(!HasUnlistedField<Row, Fields...>, "ROW_FIELDS leaves out a field of this row");
  return {{Fields::name, TypeOf(Fields::pointer), kIsOneOf<Fields::pointer, kKeyFields...>}...};
}

template <class Table>
TableSchema Describe(std::string_view name) {
  using Fields = boost::describe::describe_members<typename Table::Row, boost::describe::mod_public>;
  // The null pointer is never followed: it only lets the compiler deduce the row and the key
  // fields from the table's base class.
  return {TableFileName(name), DescribeFields(static_cast<const Table*>(nullptr), Fields())};
}

}  // namespace

const std::vector<TableSchema>& Schemas() {
  static const std::vector<TableSchema> kSchemas = {
#define TABLE(Name, ...) Describe<Name>(#Name),
#include "Data/TableList.inc"
#undef TABLE
  };
  return kSchemas;
}

std::string TableFileName(std::string_view tableName) {
  std::string name(tableName);
  // Takes an unsigned char because tolower is undefined for negative values, which a plain char
  // may hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

std::string TablePath(std::string_view fileName) {
  return "Data/" + std::string(fileName);
}

}  // namespace cfg
