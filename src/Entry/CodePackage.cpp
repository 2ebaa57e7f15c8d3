/*
 * Builds the table of packages anew on each call and keeps those whose label matches exactly. Any
 * label other than "Game" gives an empty list, and so no hooks to run.
 */
#include "Entry/CodePackage.h"

#include "Game/Data/GlobalData.h"
#include "Game/Login/BeforeLogin.h"

namespace velmarsk {
namespace {

std::string InitBeforeLogin() {
  BeforeLogin::Init();
  return "";
}

}  // namespace

std::vector<CodePackage> CodePackage::WithLabel(std::string_view label) {
  std::vector<CodePackage> packages = {
      {"Game", {{"BeforeLogin::Init", InitBeforeLogin}, {"GlobalData::ShowGameVersion", GlobalData::ShowGameVersion}}},
  };
  std::erase_if(packages, [&](const CodePackage& package) { return package.label != label; });
  return packages;
}

}  // namespace velmarsk
