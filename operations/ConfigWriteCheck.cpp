// SPDX-License-Identifier: MIT
#include "operations/ConfigWriteCheck.h"

#include "link/FuseOrder.h"

namespace quintarel {

namespace {

ClockSource ClockOfBytes(const DeviceEntry& chip, const ConfigBytes& bytes) {
  return ClockOf(chip, bytes[std::size_t(ConfigByte::LF)], bytes[std::size_t(ConfigByte::HF)]);
}

}  // namespace

PlannedConfigWrite PlanConfigWrite(ProgrammerLink& link, const DeviceEntry& chip,
                                   ConfigByte written, const ConfigBytes& next,
                                   std::int32_t sckHz) {
  PlannedConfigWrite plan;
  plan.current = next;
  plan.read = ReadBytesBeforeWrite(link, chip, written, plan.current);
  if (plan.read != kDone) {
    return plan;
  }
  plan.review = ReviewConfigWrite(chip, plan.current, next, sckHz);
  plan.clockBefore = ClockOfBytes(chip, plan.current);
  plan.clockAfter = ClockOfBytes(chip, next);
  return plan;
}

}  // namespace quintarel
