// SPDX-License-Identifier: MIT
#include "link/PosixSerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "link/PortFailureReason.h"
#include "link/PosixLineKind.h"
#include "link/SystemLineOpener.h"

namespace quintarel {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

enum class Wait { Ready, TimedOut, HungUp };

// Waits until the descriptor is ready for events or the deadline passes. EINTR is retried
// with the time that remains.
Wait WaitFor(int fd, short events, steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    pollfd entry{.fd = fd, .events = events, .revents = 0};
    const int ready = poll(&entry, 1, int(std::max<milliseconds::rep>(left.count(), 0)));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    // A hang-up with bytes still waiting lets the read take them first.
    if (ready > 0 && (entry.revents & events) != 0) {
      return Wait::Ready;
    }
    const bool hungUp = ready > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    return hungUp ? Wait::HungUp : Wait::TimedOut;
  }
}

// The errors of a tty whose USB device was unplugged.
bool IsGone(int error) {
  return error == EIO || error == ENXIO || error == ENODEV;
}

bool MakeRaw(int fd, termios settings) {
  cfmakeraw(&settings);
  settings.c_cflag |= CLOCAL | CREAD;
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &settings) == 0;
}

}  // namespace

PosixSerialLine::~PosixSerialLine() {
  // Now, not after the output drained: a programmer that stopped reading must not hold the
  // close up.
  if (!vanished_) {
    tcsetattr(fd_, TCSANOW, &saved_);
  }
  ioctl(fd_, TIOCNXCL);
  close(fd_);
}

std::size_t PosixSerialLine::Write(const std::uint8_t* data, std::size_t n) {
  const auto deadline = steady_clock::now() + milliseconds(1000);
  std::size_t written = 0;
  while (written < n) {
    const ssize_t count = write(fd_, data + written, n - written);
    if (count > 0) {
      written += std::size_t(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && errno == EAGAIN) {
      const Wait wait = WaitFor(fd_, POLLOUT, deadline);
      vanished_ = vanished_ || wait == Wait::HungUp;
      if (wait != Wait::Ready) {
        break;
      }
    } else {
      vanished_ = vanished_ || (count < 0 && IsGone(errno));
      break;
    }
  }
  return written;
}

std::size_t PosixSerialLine::Read(std::uint8_t* data, std::size_t n, milliseconds timeout) {
  const auto deadline = steady_clock::now() + timeout;
  std::size_t got = 0;
  // The reply is hardly ever there the moment the frame is written, so wait before reading.
  while (got < n) {
    const Wait wait = WaitFor(fd_, POLLIN, deadline);
    if (wait != Wait::Ready) {
      vanished_ = vanished_ || wait == Wait::HungUp;
      break;
    }
    const ssize_t count = read(fd_, data + got, n - got);
    if (count > 0) {
      got += std::size_t(count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      vanished_ = vanished_ || count == 0 || IsGone(errno);
      break;
    }
  }
  return got;
}

void PosixSerialLine::DiscardInput() {
  tcflush(fd_, TCIFLUSH);
}

bool PosixSerialLine::InputWaiting() {
  int count = 0;
  if (ioctl(fd_, FIONREAD, &count) != 0) {
    vanished_ = vanished_ || IsGone(errno);
    return false;
  }
  return count > 0;
}

std::optional<LineInstance> PosixSerialLine::Instance() const {
  struct stat node {};
  if (fstat(fd_, &node) != 0) {
    return std::nullopt;
  }
  return LineInstance{.fileSystem = std::uint64_t(node.st_dev),
                      .node = std::uint64_t(node.st_ino),
                      .device = std::uint64_t(node.st_rdev)};
}

void PosixSerialLine::SetBreak() {
  ioctl(fd_, TIOCSBRK);
}

void PosixSerialLine::ClearBreak() {
  ioctl(fd_, TIOCCBRK);
}

std::unique_ptr<SerialLine> PosixLineOpener::Open(const std::string& name, OpenFailure& failure) {
  // Non-blocking, so that opening never waits for a carrier and reads wait only in poll.
  const int fd = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = PortOpenFailure(name, errno);
    return nullptr;
  }
  if (const std::optional<OpenFailure::Cause> refusal = WhyNotAProgrammerLine(fd)) {
    close(fd);
    failure = OpenFailure(*refusal);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    failure = error == EWOULDBLOCK ? HeldPortFailure(name) : PortOpenFailure(name, error);
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(fd, &saved) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    close(fd);
    failure = OpenFailure(OpenFailure::Cause::NotSerialLine);
    return nullptr;
  }
  if (!MakeRaw(fd, saved)) {
    // Some of the settings may have taken.
    tcsetattr(fd, TCSANOW, &saved);
    ioctl(fd, TIOCNXCL);
    close(fd);
    failure = OpenFailure(OpenFailure::Cause::NotSerialLine);
    return nullptr;
  }
  // Whatever the programmer sent before this opening answers nothing of ours.
  tcflush(fd, TCIFLUSH);
  return std::make_unique<PosixSerialLine>(fd, saved);
}

std::unique_ptr<SerialLine> SystemLineOpener::Open(const std::string& name, OpenFailure& failure) {
  return PosixLineOpener().Open(name, failure);
}

}  // namespace quintarel
