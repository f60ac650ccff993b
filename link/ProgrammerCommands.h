#pragma once

#include <cstdint>

#include "link/ProgrammerLink.h"

namespace quintarel {

// The programmer's own two-byte commands: EE value sets the SCK rate, EF value the target's
// supply voltage. Neither touches the break or the chip. kDone, or kTransferFailed when fewer
// than two bytes came back.
int SendSckCommand(ProgrammerLink& link, std::uint8_t value);
int SendVoltageCommand(ProgrammerLink& link, std::uint8_t value);

}  // namespace quintarel
