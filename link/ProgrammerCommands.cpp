// SPDX-License-Identifier: MIT
#include "link/ProgrammerCommands.h"

#include "link/ProgrammerSettings.h"
#include "link/ResultCodes.h"

namespace quintarel {

LinkResult SendSckCommand(ProgrammerLink& link, std::uint8_t value) {
  return link.port.TransferSetting(kSckCommand, value) ? kDone : kTransferFailed;
}

LinkResult SendVoltageCommand(ProgrammerLink& link, std::uint8_t value) {
  return link.port.TransferSetting(kVoltageCommand, value) ? kDone : kTransferFailed;
}

}  // namespace quintarel
