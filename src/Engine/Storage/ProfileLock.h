#pragma once

#include <filesystem>

namespace velmarsk {

/// Keeps a second copy of the game off a profile that one is using, so that the two never write over each other's
/// progress. Held from the start of a run to its end; the system lets go of it when the process ends in any way, so a
/// killed run never leaves the profile shut.
class ProfileLock {
 public:
  /// Throws when another process holds the profile. A profile where no lock file can be made (a read-only or full
  /// disk) is only warned of: nothing can be written there anyway, and the preferences say so themselves.
  explicit ProfileLock(const std::filesystem::path& profileFolder);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int _file = -1;
};

}  // namespace velmarsk
