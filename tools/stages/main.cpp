/*
 * Builds the map file of each given layout and either writes it or compares it with the one on
 * disk. Layouts are handled one by one, so an error ends the run but leaves the files written
 * before it.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Engine/Base/Files.h"
#include "stages/StageLayout.h"

int main(int argc, char** argv) {
  using namespace velmarsk;
  namespace fs = std::filesystem;

  std::vector<std::string> layouts;
  bool check = false;
  CLI::App app(
      "Writes the map file of each stage layout into CarMap/ of the content folder that holds the layout's folder.");
  app.add_option("layouts", layouts, "content/StageLayout/*.xml")->required();
  app.add_flag("--check", check, "Write nothing; fail when a map file differs from what its layout gives");
  CLI11_PARSE(app, argc, argv);

  try {
    bool stale = false;
    for (const std::string& file : layouts) {
      // The path is made absolute first, because a bare "Level1.xml" has no parent folders to
      // climb.
      const fs::path content = fs::absolute(file).parent_path().parent_path();
      const stages::StageLayout layout = stages::ReadStageLayout(file, content);
      const fs::path output = stages::MapFilePath(layout, content);
      const std::string text = WriteMapFile(layout.Collect());
      if (!check) {
        WriteFile(output, text);
      } else if (!fs::exists(output) || ReadFile(output) != text) {
        fmt::print(stderr, "{} is not what {} gives\n", output.string(), file);
        stale = true;
      }
    }
    return stale ? 1 : 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
