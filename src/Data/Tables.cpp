#include "Data/Tables.h"

#include <boost/describe/members.hpp>

#include "Data/ByteReader.h"
#include "Data/Schema.h"
#include "Engine/Base/Error.h"

namespace cfg {
namespace {

using velmarsk::Error;

void ReadField(ByteReader& reader, int& value) {
  value = reader.ReadInt();
}

void ReadField(ByteReader& reader, float& value) {
  value = reader.ReadFloat();
}

void ReadField(ByteReader& reader, std::string& value) {
  value = reader.ReadString();
}

template <class Row, template <class...> class List, class... Fields>
void ReadRow(ByteReader& reader, Row& row, List<Fields...>) {
  (ReadField(reader, row.*Fields::pointer), ...);
}

/// A file is a count and then that many rows. Whatever follows them is ignored.
template <class Row>
std::vector<Row> ReadRows(ByteReader reader) {
  // A damaged count may be huge, so nothing is reserved by it.
  const int count = reader.ReadInt();
  std::vector<Row> rows;
  try {
    while (std::ssize(rows) < count) {
      ReadRow(reader, rows.emplace_back(), boost::describe::describe_members<Row, boost::describe::mod_public>());
    }
  } catch (const Error& error) {
    throw Error("row {}: {}", rows.size(), error.what());
  }
  return rows;
}

}  // namespace

template <class T>
const T& Tables::Load(std::string_view name, const Loader& loader) {
  const std::string path = TablePath(TableFileName(name));
  const std::optional<std::string> bytes = loader(path);
  if (!bytes) {
    throw Error("{}: there is no such file", path);
  }
  try {
    const auto table = std::make_shared<const T>(name, ReadRows<typename T::Row>(ByteReader(*bytes)));
    _owned.push_back(table);
    return *table;
  } catch (const Error& error) {
    throw Error("{}: {}", path, error.what());
  }
}

Tables::Tables(const Loader& loader)
    : _owned()  // NOLINT(readability-redundant-member-init): the tables below follow it, each after a comma.
#define TABLE(Name, ...) , Name(Load<cfg::Name>(#Name, loader))
#include "Data/TableList.inc"
#undef TABLE
{
}

}  // namespace cfg
