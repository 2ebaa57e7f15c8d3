/*
 * Turns the command line into one CompileTables call and its outcome into an exit code, with any
 * error text sent to stderr.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tables/TableCompiler.h"

int main(int argc, char** argv) {
  using velmarsk::Coverage;

  std::string folder;
  std::string pack;
  bool isOverlay = false;
  CLI::App app("Compiles FOLDER/<name>.tsv into PACK/Data/<name>, the form in which the game reads its tables.");
  app.add_option("FOLDER", folder, "The .tsv files")->required()->check(CLI::ExistingDirectory);
  app.add_option("PACK", pack, "The content folder to write into")->required();
  app.add_flag("--overlay", isOverlay, "Allow tables and columns to be left out, as test content does");
  // Returns from main itself on bad arguments or --help, so the compile below runs only with both
  // paths set and FOLDER an existing directory.
  CLI11_PARSE(app, argc, argv);

  try {
    velmarsk::CompileTables(folder, pack, isOverlay ? Coverage::Partial : Coverage::Complete);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
