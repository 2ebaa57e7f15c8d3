/*
 * Reads and replaces whole files and makes temporary folders, reporting failures by exception
 * except in the folder's destructor, which ignores them.
 */
#include "Engine/Base/Files.h"

#include <cstdlib>
#include <fstream>

#include "Engine/Base/Error.h"

namespace velmarsk {

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (error || !stream.read(bytes.data(), std::ssize(bytes))) {
    throw Error("cannot read {}", file.string());
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The bytes go to a neighbour in the same folder first, so a failed write leaves the old file
  // untouched.
  const std::filesystem::path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename.
  stream.close();
  if (!stream) {
    throw Error("cannot write {}", file.string());
  }
  std::filesystem::rename(partial, file);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velmarsk-XXXXXX";
  // mkdtemp overwrites the X's in place, so afterwards `pattern` holds the real name.
  if (!mkdtemp(pattern.data())) {
    throw Error("cannot make a temporary folder like {}", pattern);
  }
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace velmarsk
