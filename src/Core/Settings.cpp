/*
 * Looks up texts in Settings.json, whose parsed entries the Registry holds. An entry that is not a
 * string throws, naming the setting that was asked for.
 */
#include "Core/Settings.h"

#include "Core/Json/JsonTool.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Base/Registry.h"

namespace velmarsk {

std::string Settings::Get(std::string_view name) {
  struct File {
    Json entries = JsonTool::DeserializeObject(Assets::ReadBytes("Settings", ".json").value_or(""));
  };
  const Json& entry = JsonTool::Member(Registry::Get<File>().entries, name);
  return entry.is_string() ? entry.get<std::string>() : throw Error("Settings.json has no text '{}'", name);
}

}  // namespace velmarsk
