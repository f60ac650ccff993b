// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// What a write is about to change: a lock mode 2 or 3 makes the chip ignore writes of its
// memories and fuses, but not a chip erase (which clears the lock), nor more lock bits.
enum class PlannedWrite { Memory, MemoryAfterErase, Fuses, Lock, Erase };

// What the chip in the socket says before anything is written to it.
struct WriteCheck {
  enum class Outcome {
    Clear,       // the chosen chip, and it takes the write
    LinkFailed,  // the chip could not be read: see link
    OtherChip,   // its signature is not the chosen device's
    Locked,      // its lock bits forbid the write
  };
  Outcome outcome = Outcome::Clear;
  LinkResult link = kDone;
  std::array<std::uint8_t, 3> signature{};
  const DeviceEntry* attached = nullptr;  // the signature's entry; none for an unknown chip
  std::uint8_t lock = 0xFF;               // as read, where it was
};

// Reads the chip's signature at the rate the programmer has: Clear when it is chosen's,
// OtherChip when not, LinkFailed when the chip could not be read. A device chosen by hand is
// checked so before the reads under it; a write's check begins with it.
[[nodiscard]] WriteCheck CheckAttachedChip(ProgrammerLink& link, const DeviceEntry& chosen);

// Reads the chip's signature and, where the write can be refused by the chip, its lock byte,
// in the operation that then writes. A chip whose signature is not chosen's is OtherChip before
// its lock byte is asked: the chosen device's lock instruction may not be the attached chip's.
[[nodiscard]] WriteCheck CheckChipBeforeWrite(ProgrammerLink& link, const DeviceEntry& chosen,
                                              PlannedWrite write);

// Whether the lock byte, as read from the chip, sets mode 2 or 3: LB1 or LB2 programmed. They
// are the lowest two of the chip's lock bits (bits 1 and 2 on the oldest tiny parts).
bool LockForbidsWrites(const DeviceEntry& chip, std::uint8_t lock);

// After a verify found other bytes than the file's: whether the chip's lock bits could be why
// (a lock mode that made the chip ignore a write, or that hides its memories), read from the
// chip; true also when they cannot be read.
[[nodiscard]] bool LockMayExplainDifferences(ProgrammerLink& link, const DeviceEntry& chip);

// "Verification failed", with "Lock bits may be set" where they may explain it.
const char* VerifyFailedText(bool lockMayExplain);

}  // namespace quintarel
