// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "devices/ChipClock.h"
#include "devices/ConfigWriteReview.h"
#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// Before a fuse or lock write: what the chip holds of the bytes the write would change, and what
// the write would do to a chip programmed at sckHz.
struct PlannedConfigWrite {
  LinkResult read = kDone;  // the review is only meaningful after Done
  ConfigBytes current{};
  ConfigWriteReview review;
  ClockSource clockBefore;
  ClockSource clockAfter;
};

[[nodiscard]] PlannedConfigWrite PlanConfigWrite(ProgrammerLink& link, const DeviceEntry& chip,
                                                 ConfigByte written, const ConfigBytes& next,
                                                 std::int32_t sckHz);

}  // namespace quintarel
