#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmarsk {

/// The whole file. Throws an Error when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, making its folder first. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A new folder under the system's temporary one, removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace velmarsk
