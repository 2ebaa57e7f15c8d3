/*
 * Checks and unpacks incoming packets: Read leaves decompressed text in `d`, which DataText and
 * Data then treat like data that came plain.
 */
#include "Core/Net/ISocketPack.h"

#include "Core/Json/JsonTool.h"
#include "Core/Util/SystemUtils.h"

namespace velmarsk {

ISocketPack ISocketPack::Read(std::string_view message) {
  constexpr int kCompressed = 1;
  const Json json = JsonTool::DeserializeObject(message);
  if (!json.is_object()) {
    throw Error("it is not a JSON object");
  }
  auto pack = JsonTool::Read<ISocketPack>(json);
  // `p` may hold any JSON, so its type is checked by hand; null counts as uncompressed.
  if (!pack.p.is_null() && !pack.p.is_number_integer()) {
    throw Error("\"p\" is not an integer");
  }
  if (pack.p == kCompressed) {
    if (!pack.d.is_string()) {
      throw Error("the compressed \"d\" is not a text");
    }
    pack.d = SystemUtils::DecompressGzipBase64(pack.DataText());
  }
  return pack;
}

std::string ISocketPack::DataText() const {
  if (d.is_null()) {
    return "";
  }
  // A text is returned as it is, without the quotes that ToText would add.
  return d.is_string() ? d.get<std::string>() : JsonTool::ToText(d);
}

Json ISocketPack::Data() const {
  return JsonTool::DeserializeObject(DataText());
}

}  // namespace velmarsk
