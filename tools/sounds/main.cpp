/*
 * Turns one sound description into one wave file. The output is written last, after reading,
 * synthesis and encoding have all succeeded, so a bad source leaves an existing output as it was;
 * the error goes to stderr with exit code 1.
 */
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Engine/Base/Files.h"
#include "sounds/Score.h"
#include "sounds/Synthesiser.h"

int main(int argc, char** argv) {
  using namespace velmarsk;

  std::string source;
  std::string output;
  CLI::App app("Synthesises a sound or a piece of music from its description.");
  app.add_option("source", source, "The .sound file to read")->required();
  app.add_option("output", output, "The .wav file to write")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    WriteFile(output, sounds::EncodeWave(sounds::Synthesise(sounds::Score::Read(ReadFile(source), source))));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
