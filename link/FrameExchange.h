// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "link/Instructions.h"
#include "link/ProgrammerPort.h"

namespace quintarel {

// One instruction put in the frame buffer and exchanged; true on a full reply.
inline bool SendInstruction(ProgrammerPort& port, const Instruction& instruction) {
  port.frame = instruction;
  return TransferFrame(port, 4);
}

// The memory reads leave the fourth byte as the previous reply put it: the chip ignores it.
inline bool SendReadInstruction(ProgrammerPort& port, const Instruction& instruction) {
  port.frame[0] = instruction[0];
  port.frame[1] = instruction[1];
  port.frame[2] = instruction[2];
  return TransferFrame(port, 4);
}

// The data byte of every read and poll.
inline std::uint8_t ReplyData(const ProgrammerPort& port) {
  return port.frame[3];
}

}  // namespace quintarel
