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
  const std::array<std::uint8_t, 4> sent = port.frame;
  ++port.framesSent;
  // A short write makes the read ask for fewer bytes, so the transfer fails by the count.
  const std::size_t written = port.handle->Write(port.frame.data(), n);
  const std::size_t read = port.handle->Read(port.frame.data(), written, kReplyDeadline);
  const bool echoed = n != sent.size() || (port.frame[1] == sent[0] && port.frame[2] == sent[1]);
  if (read == n && echoed) {
    port.lastFailure = TransferFailure::None;
    return true;
  }
  port.lastFailure = FailureOf(*port.handle, read, n);
  port.handle->DiscardInput();
  return false;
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
