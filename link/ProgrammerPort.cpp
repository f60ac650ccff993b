#include "link/ProgrammerPort.h"

namespace quintarel {

bool TransferFrame(ProgrammerPort& port, std::size_t n) {
  if (!port.handle || n > port.frame.size()) {
    return false;
  }
  // A short write makes the read ask for fewer bytes, so the transfer fails by the count.
  const std::size_t written = port.handle->Write(port.frame.data(), n);
  const std::size_t read = port.handle->Read(port.frame.data(), written, kReplyDeadline);
  return read == n;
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
