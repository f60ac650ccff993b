// SPDX-License-Identifier: MIT
#include "link/ProgrammerPort.h"

namespace quintarel {

namespace {

TransferFailure FailureOf(const SerialLine& line, std::size_t read, std::size_t n) {
  if (line.Vanished()) {
    return TransferFailure::Vanished;
  }
  if (read == 0) {
    return TransferFailure::NoReply;
  }
  return read < n ? TransferFailure::Short : TransferFailure::NoEcho;
}

// One frame and its reply, the frame held back while anything waits unread: a reply sent twice
// whose copy were read as the next frame's reply would shift every reply after it by a frame,
// and consecutive reads of one memory echo alike.
bool Exchange(ProgrammerPort& port, std::size_t n) {
  SerialLine& line = *port.handle;
  if (line.InputWaiting()) {
    port.lastFailure = TransferFailure::StrayInput;
    line.DiscardInput();
    return false;
  }
  const std::array<std::uint8_t, 4> sent = port.frame;
  ++port.framesSent;
  // A short write makes the read ask for fewer bytes, so the transfer fails by the count.
  const std::size_t written = line.Write(port.frame.data(), n);
  const std::size_t read = line.Read(port.frame.data(), written, kReplyDeadline);
  const bool echoed = n != sent.size() || (port.frame[1] == sent[0] && port.frame[2] == sent[1]);
  if (read == n && echoed) {
    port.lastFailure = TransferFailure::None;
    return true;
  }
  port.lastFailure = FailureOf(line, read, n);
  line.DiscardInput();
  return false;
}

// Sends the settings the programmer owes; the instruction in the frame buffer stays as it was.
bool RestoreSettings(ProgrammerPort& port) {
  ProgrammerSettings& settings = port.settings;
  const std::array<std::uint8_t, 4> instruction = port.frame;
  const struct {
    bool owed;
    std::uint8_t command;
    std::optional<std::uint8_t> value;
  } settingsToSend[] = {{settings.sckOwed, kSckCommand, settings.sck},
                        {settings.voltageOwed, kVoltageCommand, settings.voltage}};
  bool restored = true;
  for (const auto& setting : settingsToSend) {
    if (!setting.owed || !setting.value) {
      continue;
    }
    port.frame[0] = setting.command;
    port.frame[1] = *setting.value;
    if (!Exchange(port, 2)) {
      if (port.lastFailure != TransferFailure::Vanished) {
        port.lastFailure = TransferFailure::SettingsNotRestored;
      }
      restored = false;
      break;
    }
    NoteSettingSent(settings, setting.command, *setting.value, *port.handle);
  }
  port.frame = instruction;
  return restored;
}

}  // namespace

bool TransferFrame(ProgrammerPort& port, std::size_t n) {
  if (port.cancelRequested.load()) {
    port.lastFailure = TransferFailure::Cancelled;
    return false;
  }
  if (!port.handle || n > port.frame.size()) {
    port.lastFailure = TransferFailure::NoPort;
    return false;
  }
  if (n == port.frame.size() && port.settings.AnyOwed() && !RestoreSettings(port)) {
    return false;
  }
  return Exchange(port, n);
}

void SetBreak(ProgrammerPort& port) {
  if (port.handle) {
    port.handle->SetBreak();
  }
}

void ClearBreak(ProgrammerPort& port) {
  if (port.handle) {
    port.handle->ClearBreak();
  }
}

void ClosePort(ProgrammerPort& port) {
  port.handle.reset();
  port.openedOnDemand = false;
}

}  // namespace quintarel
