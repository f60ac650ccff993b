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
                                   ConfigByte written, const GivenConfigBytes& given,
                                   std::int32_t sckHz) {
  PlannedConfigWrite plan;
  plan.read = ReadBytesBeforeWrite(link, chip, written, plan.current);
  if (plan.read != kDone) {
    return plan;
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    plan.next[i] = given[i].value_or(plan.current[i]);
  }
  plan.review = ReviewConfigWrite(chip, plan.current, plan.next, sckHz);
  plan.clockBefore = ClockOfBytes(chip, plan.current);
  plan.clockAfter = ClockOfBytes(chip, plan.next);
  return plan;
}

}  // namespace quintarel
