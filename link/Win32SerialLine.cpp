// SPDX-License-Identifier: MIT
#include "link/Win32SerialLine.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "link/PortFailureReason.h"
#include "link/ProgrammerPort.h"
#include "link/SystemLineOpener.h"
#include "link/Win32Text.h"
#include "link/WindowsPortLocation.h"

namespace quintarel {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// As long as a write may wait for the device to take its bytes, as on the POSIX line.
constexpr DWORD kWriteDeadlineMs = 1000;

HANDLE PortOf(void* handle) {
  return static_cast<HANDLE>(handle);
}

// Raw 8N1: no parity, no flow control of either kind, no byte replaced or dropped, and no line
// error that stops the port until it is cleared. DTR and RTS are raised, as opening a tty
// raises them: a CDC device may hold back its replies until the host raises DTR. The rate
// stays as the port has it, since the USB programmer takes none from it.
bool MakeRaw(HANDLE port) {
  DCB settings{};
  settings.DCBlength = sizeof settings;
  if (!GetCommState(port, &settings)) {
    return false;
  }
  settings.fBinary = TRUE;
  settings.fParity = FALSE;
  settings.fOutxCtsFlow = FALSE;
  settings.fOutxDsrFlow = FALSE;
  settings.fDtrControl = DTR_CONTROL_ENABLE;
  settings.fDsrSensitivity = FALSE;
  settings.fTXContinueOnXoff = TRUE;
  settings.fOutX = FALSE;
  settings.fInX = FALSE;
  settings.fErrorChar = FALSE;
  settings.fNull = FALSE;
  settings.fRtsControl = RTS_CONTROL_ENABLE;
  settings.fAbortOnError = FALSE;
  settings.ByteSize = 8;
  settings.Parity = NOPARITY;
  settings.StopBits = ONESTOPBIT;
  return SetCommState(port, &settings) != 0;
}

// Total timeouts only, so that a read returns once all its bytes came or the time is up. All
// zero would mean no timeout at all: a read of 0 ms takes what has already arrived.
bool SetTimeouts(HANDLE port, milliseconds read) {
  COMMTIMEOUTS timeouts{};
  if (read.count() <= 0) {
    timeouts.ReadIntervalTimeout = MAXDWORD;
  } else {
    timeouts.ReadTotalTimeoutConstant = DWORD(read.count());
  }
  timeouts.WriteTotalTimeoutConstant = kWriteDeadlineMs;
  return SetCommTimeouts(port, &timeouts) != 0;
}

}  // namespace

OpenFailure Win32OpenFailure(const std::string& name, unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
      return PortOpenFailure(name, ENOENT);
    // Windows refuses a second opening of a COM port with access denied: held far more often
    // than forbidden.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
      return HeldPortFailure(name);
    case ERROR_PRIVILEGE_NOT_HELD:
      return PortOpenFailure(name, EACCES);
    default:
      return OpenFailure(OpenFailure::Cause::SystemWords, Win32ErrorText(error));
  }
}

// An unplugged usbser.sys port answers access denied, bad command or a general failure.
bool Win32ErrorMeansGone(unsigned long error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_INVALID_HANDLE:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_IO_DEVICE:
    case ERROR_BROKEN_PIPE:
      return true;
    default:
      return false;
  }
}

Win32SerialLine::~Win32SerialLine() {
  CloseHandle(PortOf(handle_));
}

bool Win32SerialLine::SetReadTimeout(milliseconds timeout) {
  if (timeout == readTimeout_) {
    return true;
  }
  if (!SetTimeouts(PortOf(handle_), timeout)) {
    vanished_ = vanished_ || Win32ErrorMeansGone(GetLastError());
    readTimeout_ = milliseconds(-1);
    return false;
  }
  readTimeout_ = timeout;
  return true;
}

std::size_t Win32SerialLine::Write(const std::uint8_t* data, std::size_t n) {
  std::size_t written = 0;
  while (written < n) {
    DWORD count = 0;
    if (!WriteFile(PortOf(handle_), data + written, DWORD(n - written), &count, nullptr)) {
      vanished_ = vanished_ || Win32ErrorMeansGone(GetLastError());
      break;
    }
    if (count == 0) {
      break;  // the write deadline passed
    }
    written += count;
  }
  return written;
}

std::size_t Win32SerialLine::Read(std::uint8_t* data, std::size_t n, milliseconds timeout) {
  const auto deadline = steady_clock::now() + timeout;
  std::size_t got = 0;
  while (got < n) {
    const milliseconds left =
        std::max(std::chrono::ceil<milliseconds>(deadline - steady_clock::now()), milliseconds(0));
    if (!SetReadTimeout(left)) {
      break;
    }
    DWORD count = 0;
    if (!ReadFile(PortOf(handle_), data + got, DWORD(n - got), &count, nullptr)) {
      vanished_ = vanished_ || Win32ErrorMeansGone(GetLastError());
      break;
    }
    if (count == 0) {
      break;  // the deadline passed
    }
    got += count;
  }
  return got;
}

void Win32SerialLine::DiscardInput() {
  PurgeComm(PortOf(handle_), PURGE_RXCLEAR);
}

bool Win32SerialLine::InputWaiting() {
  DWORD errors = 0;
  COMSTAT status{};
  if (!ClearCommError(PortOf(handle_), &errors, &status)) {
    vanished_ = vanished_ || Win32ErrorMeansGone(GetLastError());
    return false;
  }
  return status.cbInQue > 0;
}

void Win32SerialLine::SetBreak() {
  EscapeCommFunction(PortOf(handle_), SETBREAK);
}

void Win32SerialLine::ClearBreak() {
  EscapeCommFunction(PortOf(handle_), CLRBREAK);
}

std::unique_ptr<SerialLine> Win32LineOpener::Open(const std::string& name, OpenFailure& failure) {
  const std::wstring path = WideFromUtf8(WindowsDevicePath(name));
  HANDLE port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (port == INVALID_HANDLE_VALUE) {
    failure = Win32OpenFailure(name, GetLastError());
    return nullptr;
  }
  if (GetFileType(port) != FILE_TYPE_CHAR || !MakeRaw(port) || !SetTimeouts(port, kReplyDeadline)) {
    CloseHandle(port);
    failure = OpenFailure(OpenFailure::Cause::NotSerialLine);
    return nullptr;
  }
  // Whatever the programmer sent before this opening answers nothing of ours.
  PurgeComm(port, PURGE_RXCLEAR);
  return std::make_unique<Win32SerialLine>(port);
}

std::unique_ptr<SerialLine> SystemLineOpener::Open(const std::string& name, OpenFailure& failure) {
  return Win32LineOpener().Open(name, failure);
}

}  // namespace quintarel
