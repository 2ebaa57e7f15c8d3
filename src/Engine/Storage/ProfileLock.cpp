#include "Engine/Storage/ProfileLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Base/Error.h"
#include "Engine/Base/Log.h"

namespace velmarsk {

ProfileLock::ProfileLock(const std::filesystem::path& profileFolder) {
  std::error_code ignored;  // A folder that cannot be made shows as a lock file that cannot be opened.
  std::filesystem::create_directories(profileFolder, ignored);
  const std::filesystem::path path = profileFolder / "in-use.lock";
  _file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_file < 0) {
    Log::Warning("cannot make {} ({}), so nothing keeps another copy of the game off this profile", path.string(),
                 std::strerror(errno));
    return;
  }
  if (::flock(_file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(_file);
    _file = -1;
    if (error == EWOULDBLOCK) {
      throw Error("another copy of the game is using the profile {}", profileFolder.string());
    }
    Log::Warning("cannot lock {} ({}), so nothing keeps another copy of the game off this profile", path.string(),
                 std::strerror(error));
  }
}

ProfileLock::~ProfileLock() {
  if (_file >= 0) {
    ::close(_file);  // Closing lets go of the lock; the file stays for the next run.
  }
}

}  // namespace velmarsk
