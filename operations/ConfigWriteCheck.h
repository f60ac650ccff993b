// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "devices/ChipClock.h"
#include "devices/ConfigWriteReview.h"
#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// The bytes a fuse or lock write is given, by ConfigByte (LF, HF, EF, LB); none for a byte it
// leaves as the chip holds it.
using GivenConfigBytes = std::array<std::optional<std::uint8_t>, 4>;

// Before a fuse or lock write: what the chip holds of the bytes the write would change, what it
// is to hold, and what the write would do to a chip programmed at sckHz.
struct PlannedConfigWrite {
  LinkResult read = kDone;  // the rest is only meaningful after Done
  ConfigBytes current{0xFF, 0xFF, 0xFF, 0xFF};
  ConfigBytes next{0xFF, 0xFF, 0xFF, 0xFF};  // the bytes given, the others as current
  ConfigWriteReview review;
  ClockSource clockBefore;
  ClockSource clockAfter;
};

// Reads the fuse bytes (written LF, HF or EF) or the lock byte (LB) as the chip holds them, in
// a programming session of its own, and reviews the write of given over them.
[[nodiscard]] PlannedConfigWrite PlanConfigWrite(ProgrammerLink& link, const DeviceEntry& chip,
                                                 ConfigByte written, const GivenConfigBytes& given,
                                                 std::int32_t sckHz);

}  // namespace quintarel
