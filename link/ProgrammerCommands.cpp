// SPDX-License-Identifier: MIT
#include "link/ProgrammerCommands.h"

#include "link/ResultCodes.h"

namespace quintarel {
namespace {

LinkResult SendCommand(ProgrammerPort& port, std::uint8_t command, std::uint8_t value) {
  port.frame[0] = command;
  port.frame[1] = value;
  return TransferFrame(port, 2) ? kDone : kTransferFailed;
}

}  // namespace

LinkResult SendSckCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, 0xEE, value);
}

LinkResult SendVoltageCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, 0xEF, value);
}

}  // namespace quintarel
