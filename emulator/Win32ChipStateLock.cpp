// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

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
  const std::filesystem::path lockFile = LockFileOf(target.path);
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
    failure = OpenFailure::OfFile(lockPath, Cause::System, ErrnoOfWin32Error(error));
    return false;
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    failure = OpenFailure::OfFile(lockPath, Cause::NotRegularFile);
    return false;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                  &whole)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    failure = error == ERROR_LOCK_VIOLATION
                  ? OpenFailure::OfFile(path, Cause::StateInUse)
                  : OpenFailure::OfFile(lockPath, Cause::System, ErrnoOfWin32Error(error));
    return false;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
  if (fd < 0) {
    CloseHandle(file);
    failure = OpenFailure::OfFile(lockPath, Cause::StateNotLockable);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace quintarel
