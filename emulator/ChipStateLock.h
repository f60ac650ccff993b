// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "link/OpenFailure.h"

namespace quintarel {

// One run's exclusive hold on a chip state file, so that two runs never work on one chip and
// lose each other's writes. The hold is an flock on a lock file beside the state file (beside
// the file its symbolic links lead to), named after it with ".lock". The state file itself
// cannot carry the lock, since every save puts a new file in its place. The lock file stays
// when the hold ends: removing it could let a third run lock a fresh one while a second still
// holds the old.
// The lock file of the state file at path, once its links are followed
// (ResolveReplacementTarget).
inline std::filesystem::path LockFileOf(const std::filesystem::path& stateFile) {
  std::filesystem::path lockFile = stateFile;
  lockFile += ".lock";
  return lockFile;
}

class ChipStateLock {
 public:
  ChipStateLock() = default;
  ~ChipStateLock();
  ChipStateLock(const ChipStateLock&) = delete;
  ChipStateLock& operator=(const ChipStateLock&) = delete;

  // Takes the hold for the state file at path, without waiting; false, with failure saying
  // why, when another run holds it, when the state file is no regular file, or when the lock
  // file cannot be made. A folder that is not there holds no state to lose: the run goes on
  // without a hold, and its saves say that they fail.
  bool Take(const std::string& path, OpenFailure& failure);

 private:
  int fd_ = -1;
};

}  // namespace quintarel
