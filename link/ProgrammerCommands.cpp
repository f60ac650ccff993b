// SPDX-License-Identifier: MIT
#include "link/ProgrammerCommands.h"

#include "link/ProgrammerSettings.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

LinkResult SendCommand(ProgrammerPort& port, std::uint8_t command, std::uint8_t value) {
  port.frame[0] = command;
  port.frame[1] = value;
  if (!TransferFrame(port, 2)) {
    return kTransferFailed;
  }
  NoteSettingSent(port.settings, command, value, *port.handle);
  return kDone;
}

}  // namespace

LinkResult SendSckCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, kSckCommand, value);
}

LinkResult SendVoltageCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, kVoltageCommand, value);
}

}  // namespace quintarel
