// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "link/SerialLine.h"

namespace quintarel {

// A tty device (/dev/ttyACM0, a pseudo-terminal) held exclusively in raw mode, so that every
// byte value passes unchanged. Reads wait with poll until their bytes or the timeout; a line
// that hangs up ends a read at once and counts as vanished.
class PosixSerialLine final : public SerialLine {
 public:
  // Takes over an open, configured descriptor.
  explicit PosixSerialLine(int fd) : fd_(fd) {}
  ~PosixSerialLine() override;
  PosixSerialLine(const PosixSerialLine&) = delete;
  PosixSerialLine& operator=(const PosixSerialLine&) = delete;

  std::size_t Write(const std::uint8_t* data, std::size_t n) override;
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override;
  void SetBreak() override;
  void ClearBreak() override;
  void DiscardInput() override;
  bool InputWaiting() override;
  bool Vanished() const override { return vanished_; }
  // The opened node's (st_dev, st_ino, st_rdev): a USB device plugged in again gets its node
  // created anew.
  std::optional<LineInstance> Instance() const override;

 private:
  int fd_;
  bool vanished_ = false;  // end of file, a hang-up, EIO or ENXIO: the device has gone
};

// Opens device paths as PosixSerialLine: read and write, no controlling terminal, closed on
// exec, exclusive (flock and TIOCEXCL), raw. A missing, refused or held device gives null and
// the cause (PortFailureReason.h).
class PosixLineOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;
};

}  // namespace quintarel
