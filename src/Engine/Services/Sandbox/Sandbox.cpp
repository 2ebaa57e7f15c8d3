/*
 * Keeps what the sandbox services share in one instance: the faults that are on, the ids by name
 * and the open log. An id is looked for in memory, then in its file in the sandbox folder, and is
 * made new if neither has one. Answers run as routines that wait in real time.
 */
#include "Engine/Services/Sandbox/Sandbox.h"

#include <random>

#include "Engine/Base/Error.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Host.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Routines.h"
#include "Engine/Base/Strings.h"

namespace velmarsk {
namespace {

Task<> AnswerAfter(float seconds, Action answer) {
  co_await Wait::RealSeconds(seconds);
  answer();
}

/// A file that cannot be read or written costs the id of this run only, and is left as it is.
std::string ReadOrMakeId(const std::filesystem::path& file) {
  std::string made = Sandbox::NewId();
  try {
    const std::string stored = std::filesystem::exists(file) ? ReadFile(file) : "";
    // A blank file counts as having no id and is written over with the new one.
    if (!Trim(stored).empty()) {
      return std::string(Trim(stored));
    }
    WriteFile(file, made);
  } catch (const std::exception& error) {
    Log::Warning("the id in {} holds for this run only: {}", file.string(), error.what());
  }
  return made;
}

}  // namespace

void Sandbox::SetFault(Fault fault, bool isOn) {
  if (isOn) {
    Instance()._faults.insert(fault);
  } else {
    Instance()._faults.erase(fault);
  }
}

std::filesystem::path Sandbox::Folder() {
  return Host::Instance().profileFolder / "sandbox";
}

void Sandbox::Record(std::string_view service, std::string_view line) {
  std::ofstream& log = Instance()._log;
  if (!log.is_open()) {
    std::error_code ignored;  // Nothing depends on this log, so a read-only profile goes without it.
    std::filesystem::create_directories(Folder(), ignored);
    log.open(LogFile());
  }
  // The endl flushes each line, so what was recorded outlives a crash of the game. If the log did
  // not open, this writes nothing and the next call tries again.
  log << service << ": " << line << std::endl;
}

std::string Sandbox::NewId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

const std::string& Sandbox::StableId(const std::string& name) {
  std::string& id = Instance()._stableIds[name];
  // The lookup adds an empty entry for a new name, so empty means not yet read or made in this
  // run.
  if (id.empty()) {
    id = ReadOrMakeId(Folder() / name);
  }
  return id;
}

void Sandbox::Answer(Action answer, float seconds) {
  Routines::Start(kForever, AnswerAfter(seconds, std::move(answer)));
}

}  // namespace velmarsk
