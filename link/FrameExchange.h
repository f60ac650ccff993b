#pragma once

#include <cstdint>

#include "link/ProgrammerPort.h"

namespace quintarel {

// One four-byte instruction built in the frame buffer and exchanged; true on a full reply.
inline bool SendInstruction(ProgrammerPort& port, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                            std::uint8_t b4) {
  port.frame = {b1, b2, b3, b4};
  return TransferFrame(port, 4);
}

// The memory reads leave the fourth byte as the previous reply put it: the chip ignores it.
inline bool SendReadInstruction(ProgrammerPort& port, std::uint8_t b1, std::uint8_t b2,
                                std::uint8_t b3) {
  port.frame[0] = b1;
  port.frame[1] = b2;
  port.frame[2] = b3;
  return TransferFrame(port, 4);
}

// The data byte of every read and poll.
inline std::uint8_t ReplyData(const ProgrammerPort& port) {
  return port.frame[3];
}

inline std::uint8_t HighByte(std::int32_t address) {
  return std::uint8_t((address >> 8) & 0xFF);
}
inline std::uint8_t LowByte(std::int32_t address) {
  return std::uint8_t(address & 0xFF);
}

}  // namespace quintarel
