// SPDX-License-Identifier: MIT
#include "emulator/ChipStateLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

ChipStateLock::~ChipStateLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool ChipStateLock::Take(const std::string& path, std::string& reason) {
  const ReplacementTarget target = ResolveReplacementTarget(path);
  if (target.problem == ReplacementProblem::NotRegularFile) {
    reason = path + ": not a regular file";
    return false;
  }
  if (target.problem != ReplacementProblem::None) {
    reason = path + ": " + (target.error != 0 ? std::strerror(target.error) : "cannot be locked");
    return false;
  }
  const std::string lockPath = target.path.string() + ".lock";
  // Read-only is enough for flock, and lets a run use a lock file that another user made.
  const int fd = ::open(lockPath.c_str(),
                        O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENOENT) {
      return true;
    }
    reason = lockPath + ": " + std::strerror(errno);
    return false;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    reason = lockPath + ": not a regular file";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    reason = error == EWOULDBLOCK ? path + ": in use by another run of the emulated programmer"
                                  : lockPath + ": " + std::strerror(error);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace quintarel
