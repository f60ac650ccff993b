// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "link/SerialLine.h"

namespace quintarel {

// A tty device (/dev/ttyACM0, a pseudo-terminal) held exclusively in raw mode, so that every
// byte value passes unchanged. Reads wait with poll until their bytes or the timeout; a line
// that hangs up ends a read at once and counts as vanished.
class PosixSerialLine final : public SerialLine {
 public:
  // Takes over an open, configured descriptor; saved are its settings from before, which it
  // gets back when the line closes.
  PosixSerialLine(int fd, const termios& saved) : fd_(fd), saved_(saved) {}
  // Gives the settings back (unless the device has gone), lets go of the exclusive hold and
  // closes. A holder killed never gets here: the kernel closes its descriptor, which ends the
  // flock, but a pseudo-terminal's slave keeps TIOCEXCL for as long as its master is open, so
  // that no other program but root's opens it until the master side closes and opens anew.
  // A USB device's tty is made anew at its next opening and keeps nothing.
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
  termios saved_;
  bool vanished_ = false;  // end of file, a hang-up, EIO or ENXIO: the device has gone
};

// Opens device paths as PosixSerialLine: read and write, no controlling terminal, closed on
// exec, exclusive (flock and TIOCEXCL), raw. A missing, refused or held device gives null and
// the cause (PortFailureReason.h), and so does one that is no programmer's line
// (PosixLineKind.h), before anything is changed on it.
class PosixLineOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;
};

}  // namespace quintarel
