// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "link/SerialLine.h"

namespace quintarel {

// A COM port (the programmer's usbser.sys port, or any serial port) held exclusively in raw
// 8N1 without flow control, so that every byte value passes unchanged. Reads wait through
// COMMTIMEOUTS until their bytes or the timeout; an error that says the device has gone ends
// reads and writes and counts as vanished.
class Win32SerialLine final : public SerialLine {
 public:
  // Takes over an open, configured port handle (a HANDLE: <windows.h> stays out of here).
  explicit Win32SerialLine(void* handle) : handle_(handle) {}
  ~Win32SerialLine() override;
  Win32SerialLine(const Win32SerialLine&) = delete;
  Win32SerialLine& operator=(const Win32SerialLine&) = delete;

  std::size_t Write(const std::uint8_t* data, std::size_t n) override;
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override;
  void SetBreak() override;
  void ClearBreak() override;
  void DiscardInput() override;
  bool InputWaiting() override;
  bool Vanished() const override { return vanished_; }
  // A COM port's name stays when its device is plugged in again, and nothing of the handle
  // tells the plugging-in apart: every opening counts as a new one.
  std::optional<LineInstance> Instance() const override { return std::nullopt; }

 private:
  bool SetReadTimeout(std::chrono::milliseconds timeout);

  void* handle_;
  std::chrono::milliseconds readTimeout_{-1};  // as COMMTIMEOUTS has it; none set yet
  bool vanished_ = false;
};

// Opens port names (COM3, or a \\.\ device path) as Win32SerialLine: CreateFileW for reading
// and writing without sharing, raw, a 1 s read deadline. A missing, refused or held port gives
// null and the cause, as PortFailureReason.h gives it.
class Win32LineOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;
};

// Why CreateFileW could not open the named port, from its GetLastError code.
OpenFailure Win32OpenFailure(const std::string& name, unsigned long error);

// Whether a GetLastError code of a read or write on an open port says the device has gone.
bool Win32ErrorMeansGone(unsigned long error);

}  // namespace quintarel
