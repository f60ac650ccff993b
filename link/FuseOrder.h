// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "devices/ConfigWriteReview.h"
#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// The three fuse bytes by name, so that the two orders of the routines cannot be mixed up.
struct FuseBytes {
  std::uint8_t high = 0xFF;
  std::uint8_t low = 0xFF;
  std::uint8_t extended = 0xFF;
  friend bool operator==(const FuseBytes&, const FuseBytes&) = default;
};

// ReadFuseBytes delivers high, low, extended; WriteFuseBytes takes low, high, extended.
FuseBytes FusesFromReadOrder(const std::array<std::uint8_t, 3>& read);
std::array<std::uint8_t, 3> FusesInWriteOrder(const FuseBytes& fuses);

// A fuse write and its read-back, in one programming session: the read-back follows the write
// with no reset between, since a reset would start the chip on the new fuses, and one that
// disables RESET, hands it to debugWIRE or asks for another clock would then keep it from
// answering at all. kDone with readBack filled, kNoAnswer, or kTransferFailed (also when a busy
// poll did not end); the caller compares readBack with what it meant to write.
[[nodiscard]] LinkResult WriteFusesAndReadBack(ProgrammerLink& link, const DeviceEntry& chip,
                                               const FuseBytes& fuses, FuseBytes& readBack);
// The same for the lock byte.
[[nodiscard]] LinkResult WriteLockAndReadBack(ProgrammerLink& link, const DeviceEntry& chip,
                                              std::uint8_t lock, std::uint8_t& readBack);

// Before a write of the configuration byte written (LF, HF or EF: the fuse bytes; LB: the lock
// byte): the bytes it would change, as the chip holds them now, read into bytes; the others
// stay as given. kDone, or the read's failure.
[[nodiscard]] LinkResult ReadBytesBeforeWrite(ProgrammerLink& link, const DeviceEntry& chip,
                                              ConfigByte written, ConfigBytes& bytes);

// Whether a byte read from the chip holds what was meant, in the bits the chip has: the others
// read as 1 whatever was written, and a byte the chip lacks holds nothing that could differ.
bool ConfigAgrees(const DeviceEntry& chip, ConfigByte byte, std::uint8_t meant, std::uint8_t read);
bool FusesAgree(const DeviceEntry& chip, const FuseBytes& meant, const FuseBytes& read);

}  // namespace quintarel
