// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>

#include "emulator/ChipStateLock.h"
#include "hexfile/ReplacementTarget.h"
#include "hexfile/Win32Files.h"

namespace quintarel {

ChipStateLock::~ChipStateLock() {
  if (fd_ >= 0) {
    ::_close(fd_);
  }
}

// The hold is a LockFileEx lock on the whole lock file; Windows ends it with the handle.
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
  std::filesystem::path lockFile = target.path;
  lockFile += ".lock";
  const std::string lockPath = lockFile.string();
  // Read access is enough for the lock, and every other run may open the file too.
  HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) {
      return true;
    }
    reason = lockPath + ": " + std::strerror(ErrnoOfWin32Error(error));
    return false;
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    reason = lockPath + ": not a regular file";
    return false;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                  &whole)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    reason = error == ERROR_LOCK_VIOLATION
                 ? path + ": in use by another run of the emulated programmer"
                 : lockPath + ": " + std::strerror(ErrnoOfWin32Error(error));
    return false;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
  if (fd < 0) {
    CloseHandle(file);
    reason = lockPath + ": cannot be locked";
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace quintarel
