// SPDX-License-Identifier: MIT
#include "link/ProgrammerCommands.h"

#include "link/ResultCodes.h"

namespace quintarel {
namespace {

int SendCommand(ProgrammerPort& port, std::uint8_t command, std::uint8_t value) {
  port.frame[0] = command;
  port.frame[1] = value;
  return TransferFrame(port, 2) ? kDone : kTransferFailed;
}

}  // namespace

int SendSckCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, 0xEE, value);
}

int SendVoltageCommand(ProgrammerLink& link, std::uint8_t value) {
  return SendCommand(link.port, 0xEF, value);
}

}  // namespace quintarel
