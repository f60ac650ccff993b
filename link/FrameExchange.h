// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "link/Instructions.h"
#include "link/ProgrammerPort.h"

namespace quintarel {

// One instruction put in the frame buffer and exchanged; true on a full reply.
inline bool SendInstruction(ProgrammerPort& port, const Instruction& instruction) {
  return port.Transfer(instruction, 4);
}

// The memory reads leave the fourth byte as the previous reply put it: the chip ignores it.
inline bool SendReadInstruction(ProgrammerPort& port, const Instruction& instruction) {
  return port.Transfer(std::span(instruction).first<3>(), 4);
}

// The data byte of every read and poll.
inline std::uint8_t ReplyData(const ProgrammerPort& port) {
  return port.Reply()[3];
}

}  // namespace quintarel
