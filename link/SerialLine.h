// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "link/OpenFailure.h"

namespace quintarel {

// Which plugging-in of a device a line is open on: two openings of a device that stayed plugged
// in give equal values, a device unplugged and plugged in again gives another. On a POSIX system
// the opened device node's file system, inode and device number.
struct LineInstance {
  std::uint64_t fileSystem = 0;
  std::uint64_t node = 0;
  std::uint64_t device = 0;
  friend bool operator==(const LineInstance&, const LineInstance&) = default;
};

// An open byte line to the programmer. Destroying it closes the line.
class SerialLine {
 public:
  virtual ~SerialLine() = default;
  // Writes the n bytes; returns how many were written.
  virtual std::size_t Write(const std::uint8_t* data, std::size_t n) = 0;
  // Reads until n bytes arrived or the timeout passed; returns how many arrived.
  virtual std::size_t Read(std::uint8_t* data, std::size_t n,
                           std::chrono::milliseconds timeout) = 0;
  // Break set releases the target's RESET; break cleared holds it low.
  virtual void SetBreak() = 0;
  virtual void ClearBreak() = 0;
  // Drops whatever arrived and was not read, so that a late reply can never pass for the
  // answer to a later frame.
  virtual void DiscardInput() = 0;
  // Whether bytes arrived that no read has taken yet; never waits.
  virtual bool InputWaiting() = 0;
  // Whether the programmer is gone (unplugged): nothing will come from this line again.
  virtual bool Vanished() const = 0;
  // The device instance this line is open on; none where the system cannot tell it.
  virtual std::optional<LineInstance> Instance() const = 0;
};

// Opens a line by its name: a device path for the POSIX tty, "sim:..." for the emulator.
class LineOpener {
 public:
  virtual ~LineOpener() = default;
  // Null when the line cannot be opened; failure then says why.
  virtual std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) = 0;
};

}  // namespace quintarel
