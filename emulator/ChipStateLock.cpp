// SPDX-License-Identifier: MIT
#include "emulator/ChipStateLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

ChipStateLock::~ChipStateLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool ChipStateLock::Take(const std::string& path, OpenFailure& failure) {
  using Cause = OpenFailure::Cause;
  const ReplacementTarget target = ResolveReplacementTarget(path);
  if (target.problem == ReplacementProblem::NotRegularFile) {
    failure = OpenFailure::OfFile(path, Cause::NotRegularFile);
    return false;
  }
  if (target.problem != ReplacementProblem::None) {
    failure = target.error != 0 ? OpenFailure::OfFile(path, Cause::System, target.error)
                                : OpenFailure::OfFile(path, Cause::StateNotLockable);
    return false;
  }
  const std::string lockPath = LockFileOf(target.path).string();
  // Read-only is enough for flock, and lets a run use a lock file that another user made.
  const int fd = ::open(lockPath.c_str(),
                        O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENOENT) {
      return true;
    }
    failure = OpenFailure::OfFile(lockPath, Cause::System, errno);
    return false;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    failure = OpenFailure::OfFile(lockPath, Cause::NotRegularFile);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    failure = error == EWOULDBLOCK ? OpenFailure::OfFile(path, Cause::StateInUse)
                                   : OpenFailure::OfFile(lockPath, Cause::System, error);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace quintarel
