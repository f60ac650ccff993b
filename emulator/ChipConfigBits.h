#pragma once

#include <cstdint>

#include "devices/DeviceTable.h"

namespace quintarel {

// Which bits of the fuse and lock bytes a device has, found by the captions of its layouts.
// A bit is used when its box has a caption or is pinned; unused bits always read 1.
struct ChipConfigBits {
  std::uint8_t lowUsed = 0, highUsed = 0, extendedUsed = 0, lockUsed = 0;
  // SPIEN cannot be changed in serial programming mode: writes leave it as it is.
  std::uint8_t lowFixed = 0, highFixed = 0, extendedFixed = 0;
  std::uint8_t lockBit1 = 0, lockBit2 = 0;  // LOCKBIT1 and LOCKBIT2 in the lock byte
  ConfigByte eesaveByte = ConfigByte::HF;
  std::uint8_t eesaveMask = 0;  // 0: the device has no EESAVE bit

  static ChipConfigBits Of(const DeviceEntry& device);
};

// The default texts of a device's fuse edits as bytes, unused bits at 1; 0xFF for a text
// that is not two hexadecimal digits.
std::uint8_t DefaultFuseByte(std::string_view text, std::uint8_t used);

// Whether the device answers Poll RDY/BSY (the others echo the frame).
bool DeviceHasBusyPoll(const DeviceEntry& device);

}  // namespace quintarel
