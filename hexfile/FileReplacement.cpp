// SPDX-License-Identifier: MIT
#include "hexfile/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "hexfile/PendingTemporaries.h"

namespace quintarel {
namespace {

bool WriteAll(int fd, std::string_view content) {
  off_t offset = 0;
  while (!content.empty()) {
    const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(std::size_t(written));
    offset += written;
  }
  return true;
}

// The file's own content replaced, for a file of several names. The space is taken first, so
// that a full disk refuses before a byte of the old content is gone; the signals wait until it
// is whole, since there is no temporary file to fall back on.
bool WriteInPlace(int fd, std::string_view content) {
  const TerminatingSignalsHeld held;
#ifdef __linux__
  if (!content.empty() && ::fallocate(fd, 0, 0, off_t(content.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    return false;
  }
#endif
  return WriteAll(fd, content) && ::ftruncate(fd, off_t(content.size())) == 0 && ::fsync(fd) == 0;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// The target's name with room for the temporary mark within the folder's longest name: a name
// that leaves none is cut short, never in the middle of a UTF-8 character.
std::string TemporaryStem(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::size_t room =
      std::size_t(longest > 0 ? longest : 255) - kTemporaryMark.size() - kTemporaryLetters;
  std::string name = target.filename().string();
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    name.resize(cut);
  }
  return (folder / name).string();
}

// A name of its own beside the target, made with O_EXCL so that nothing already there, a
// symbolic link least of all, is ever opened in its stead. A new file is created with 0666 for
// the umask to cut, as any new file; a replacement is private until it has the old one's mode.
int CreateTemporaryBeside(const std::filesystem::path& target, mode_t mode, std::string& name) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  const std::string stem = TemporaryStem(target) + std::string(kTemporaryMark);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = stem;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
      candidate += kLetters[letter(random)];
    }
    const int fd =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      name = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

// Only root may give a file away, and anyone a group of their own; what is not permitted stays
// as for a new file. The mode comes last, since a change of owner clears set-id bits.
void KeepWhatTheUserMade(int fd, const ReplacementTarget& target) {
  if (::fchown(fd, target.owner, target.group) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), target.group);
  }
  ::fchmod(fd, target.mode);
}

// Makes the rename itself last; a file system that cannot sync a folder has nothing to lose.
void SyncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

FileReplacement::FileReplacement(const std::filesystem::path& target) {
  const ReplacementTarget resolved = ResolveReplacementTarget(target);
  if (resolved.problem != ReplacementProblem::None) {
    Fail(resolved.problem, resolved.error);
    return;
  }
  target_ = resolved.path;
  if (resolved.otherNames) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    inPlace_ = fd_ >= 0;
    if (!inPlace_) {
      Fail(ReplacementProblem::CannotCreate, errno);
    }
    return;
  }
  const TerminatingSignalsHeld held;
  fd_ = CreateTemporaryBeside(target_, resolved.exists ? 0600 : 0666, temporary_);
  if (fd_ < 0) {
    Fail(ReplacementProblem::CannotCreate, errno);
    return;
  }
  AddPendingTemporary(temporary_.c_str());
  if (resolved.exists) {
    KeepWhatTheUserMade(fd_, resolved);
  }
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
    ::close(std::exchange(fd_, -1));
  }
  if (!temporary_.empty()) {
    const TerminatingSignalsHeld held;
    ::unlink(temporary_.c_str());
    RemovePendingTemporary(temporary_.c_str());
    temporary_.clear();
  }
}

bool FileReplacement::Commit(std::string_view content) {
  if (fd_ < 0) {
    return false;
  }
  if (inPlace_) {
    const bool written = WriteInPlace(fd_, content);
    if (!written) {
      Fail(ReplacementProblem::NotWritten, errno);
    }
    const int closed = ::close(std::exchange(fd_, -1));
    if (written && closed != 0) {
      Fail(ReplacementProblem::NotWritten, errno);
      return false;
    }
    return written;
  }
  if (!WriteAll(fd_, content) || ::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
    Fail(ReplacementProblem::NotWritten, errno);
    Discard();
    return false;
  }
  {
    const TerminatingSignalsHeld held;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      Fail(ReplacementProblem::NotWritten, errno);
      Discard();
      return false;
    }
    RemovePendingTemporary(temporary_.c_str());
    temporary_.clear();
  }
  SyncFolderOf(target_);
  return true;
}

}  // namespace quintarel
