// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <random>
#include <utility>

#include "hexfile/FileReplacement.h"
#include "hexfile/PendingTemporaries.h"
#include "hexfile/Win32Files.h"

namespace quintarel {
namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const unsigned chunk = unsigned(std::min<std::size_t>(content.size(), 1u << 30));
    const int written = ::_write(fd, content.data(), chunk);
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(std::size_t(written));
  }
  return true;
}

// A name of its own beside the target, created only when nothing is there yet; no other
// program may open it while it is being written. Binary, so that the text is written as given.
int CreateTemporaryBeside(const std::filesystem::path& target, std::string& name) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target;
    candidate += ".tmp-";
    for (int i = 0; i < 6; ++i) {
      candidate += kLetters[letter(random)];
    }
    int fd = -1;
    const errno_t error = ::_wsopen_s(&fd, candidate.c_str(),
                                      _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                      _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (error == 0) {
      name = Utf8Path(candidate);
      return fd;
    }
    if (error != EEXIST) {
      errno = error;
      return -1;
    }
  }
  return -1;
}

// Windows refuses to move a file over a read-only one; so does this, on every file system
// and under wine too.
bool IsReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

FileReplacement::FileReplacement(const std::filesystem::path& target) {
  const ReplacementTarget resolved = ResolveReplacementTarget(target);
  if (resolved.problem != ReplacementProblem::None) {
    Fail(resolved.problem, resolved.error);
    return;
  }
  target_ = resolved.path;
  const TerminatingSignalsHeld held;
  fd_ = CreateTemporaryBeside(target_, temporary_);
  if (fd_ < 0) {
    Fail(ReplacementProblem::CannotCreate, errno);
    return;
  }
  AddPendingTemporary(temporary_.c_str());
}

FileReplacement::~FileReplacement() {
  Discard();
}

void FileReplacement::Fail(ReplacementProblem problem, int error) {
  problem_ = problem;
  error_ = error;
}

void FileReplacement::Discard() {
  if (fd_ >= 0) {
    ::_close(std::exchange(fd_, -1));
  }
  if (!temporary_.empty()) {
    const TerminatingSignalsHeld held;
    DeleteFileW(PathFromUtf8(temporary_.c_str()).c_str());
    RemovePendingTemporary(temporary_.c_str());
    temporary_.clear();
  }
}

// The move replaces the target in one step, and returns only once the file system has it.
bool FileReplacement::Commit(std::string_view content) {
  if (fd_ < 0) {
    return false;
  }
  if (!WriteAll(fd_, content) || ::_commit(fd_) != 0 || ::_close(std::exchange(fd_, -1)) != 0) {
    Fail(ReplacementProblem::NotWritten, errno);
    Discard();
    return false;
  }
  const TerminatingSignalsHeld held;
  if (IsReadOnly(target_)) {
    Fail(ReplacementProblem::NotWritten, EACCES);
    Discard();
    return false;
  }
  if (!MoveFileExW(PathFromUtf8(temporary_.c_str()).c_str(), target_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail(ReplacementProblem::NotWritten, ErrnoOfWin32Error(GetLastError()));
    Discard();
    return false;
  }
  RemovePendingTemporary(temporary_.c_str());
  temporary_.clear();
  return true;
}

}  // namespace quintarel
