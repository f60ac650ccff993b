// SPDX-License-Identifier: MIT
#include "hexfile/RegularFileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "hexfile/PendingTemporaries.h"

namespace quintarel {
namespace {

// What a descriptor of unknown size is first read into.
constexpr std::size_t kFirstBlock = 65536;

FileReadProblem OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileReadProblem::NoSuchFile;
    case EACCES:
    case EPERM:
      return FileReadProblem::PermissionDenied;
    default:
      return FileReadProblem::ReadFailed;
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Whether a read may wait: a regular file's never does; a descriptor handed over (standard
// input: a terminal or a pipe that may never end, perhaps left non-blocking) is waited on before
// every read, so that a stop asked for at any moment gives it up.
enum class Waits { Never, First };

// Reads straight into the text's own room, which starts at `expected` bytes and one more: a
// file of the size fstat gave takes one call, and the call that finds its end needs no more
// room. Whatever comes beyond doubles the room, up to one byte past the limit.
FileReadProblem ReadToEnd(int descriptor, std::size_t limit, std::size_t expected,
                          std::string& text, Waits waits) {
  std::string read(std::min(expected, limit) + 1, '\0');
  std::size_t used = 0;
  while (true) {
    if (used == read.size()) {
      if (used > limit) {
        return FileReadProblem::TooLarge;
      }
      read.resize(std::min(2 * used, limit + 1));
    }
    if (waits == Waits::First && !AwaitInputUnlessCancelled(descriptor)) {
      return FileReadProblem::ReadFailed;
    }
    const ssize_t count = ::read(descriptor, read.data() + used, read.size() - used);
    if (count == 0) {
      break;
    }
    if (count < 0) {
      if (errno == EINTR || errno == EAGAIN) {
        continue;
      }
      return FileReadProblem::ReadFailed;
    }
    used += std::size_t(count);
  }
  read.resize(used);
  text = std::move(read);
  return FileReadProblem::None;
}

}  // namespace

FileReadProblem ReadRegularFileText(const std::filesystem::path& path, std::size_t limit,
                                    std::string& text) {
  // Opening a device can already act on it (a serial port's lines change), so its kind is
  // asked by name first; the open descriptor is asked again, in case the name changed since.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    return OpenProblem(errno);
  }
  if (!S_ISREG(named.st_mode)) {
    return FileReadProblem::NotRegularFile;
  }
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    return OpenProblem(errno);
  }
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) {
    return FileReadProblem::ReadFailed;
  }
  if (!S_ISREG(opened.st_mode)) {
    return FileReadProblem::NotRegularFile;
  }
  if (std::uintmax_t(opened.st_size) > limit) {
    return FileReadProblem::TooLarge;
  }
  return ReadToEnd(file.get(), limit, std::size_t(opened.st_size), text, Waits::Never);
}

FileReadProblem ReadDescriptorText(int descriptor, std::size_t limit, std::string& text) {
  return ReadToEnd(descriptor, limit, kFirstBlock, text, Waits::First);
}

}  // namespace quintarel
