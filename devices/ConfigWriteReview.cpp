// SPDX-License-Identifier: MIT
#include "devices/ConfigWriteReview.h"

#include "devices/ChipClock.h"

namespace quintarel {
namespace {

std::uint8_t ByteOf(const ConfigBytes& bytes, ConfigByte byte) {
  return bytes[std::size_t(byte)];
}

bool NewlyProgrammed(const FuseBit& bit, const ConfigBytes& current, const ConfigBytes& next) {
  return bit.ProgrammedIn(ByteOf(next, bit.byte)) && !bit.ProgrammedIn(ByteOf(current, bit.byte));
}

bool NewlyUnprogrammed(const FuseBit& bit, const ConfigBytes& current, const ConfigBytes& next) {
  return NewlyProgrammed(bit, next, current);
}

// Lock bit 1 and 2 are the two lowest bits the lock byte has.
struct LockBits {
  std::uint8_t lb1 = 0, lb2 = 0;
};

LockBits LockBitsOf(const DeviceEntry& chip) {
  const std::uint8_t bits = chip.programming.Config(ConfigByte::LB).bits;
  const auto lowest = [](std::uint8_t mask) { return std::uint8_t(mask & (~mask + 1)); };
  const std::uint8_t lb1 = lowest(bits);
  return {lb1, lowest(std::uint8_t(bits & ~lb1))};
}

// 1: no lock, 2: no more programming, 3: neither programming nor verification.
int LockMode(const LockBits& lock, std::uint8_t value) {
  const bool lb1 = (value & lock.lb1) == 0;
  const bool lb2 = (value & lock.lb2) == 0;
  return lb1 && lb2 ? 3 : lb1 || lb2 ? 2 : 1;
}

}  // namespace

ConfigWriteReview ReviewConfigWrite(const DeviceEntry& chip, const ConfigBytes& current,
                                    const ConfigBytes& next, std::int32_t sckHz) {
  ConfigWriteReview review;
  for (const ConfigByte byte : kConfigBytes) {
    const std::uint8_t bits = chip.programming.Config(byte).bits;
    const std::uint8_t changed = (ByteOf(current, byte) ^ ByteOf(next, byte)) & bits;
    for (int bit = 7; bit >= 0; --bit) {
      if ((changed >> bit) & 1) {
        review.changes.push_back(
            {{byte, bit}, chip.Layout(byte).Caption(bit), ((ByteOf(next, byte) >> bit) & 1) == 0});
      }
    }
  }

  const KeyFuseBits& keys = chip.programming.keyBits;
  if (NewlyProgrammed(keys.rstdisbl, current, next)) {
    review.hazards.push_back(Hazard::ResetPinDisabled);
  }
  if (NewlyProgrammed(keys.dwen, current, next)) {
    review.hazards.push_back(Hazard::DebugWireTakesReset);
  }
  // Elsewhere the chip keeps SPIEN programmed whatever the write says.
  if (keys.spienWritable && NewlyUnprogrammed(keys.spien, current, next)) {
    review.hazards.push_back(Hazard::SerialProgrammingOff);
  }

  const ClockSource before =
      ClockOf(chip, ByteOf(current, ConfigByte::LF), ByteOf(current, ConfigByte::HF));
  const ClockSource after =
      ClockOf(chip, ByteOf(next, ConfigByte::LF), ByteOf(next, ConfigByte::HF));
  review.clockChanges = before != after;
  if (review.clockChanges && !after.OnChip() && (before.OnChip() || before.kind != after.kind)) {
    review.hazards.push_back(Hazard::NeedsBoardClock);
  }
  if (review.clockChanges && after.OnChip() && std::int64_t(after.SystemHz()) < 4 * sckHz) {
    review.hazards.push_back(Hazard::SckTooFast);
  }

  const LockBits lock = LockBitsOf(chip);
  const int modeBefore = LockMode(lock, ByteOf(current, ConfigByte::LB));
  const int modeAfter = LockMode(lock, ByteOf(next, ConfigByte::LB));
  if (modeAfter > modeBefore) {
    review.hazards.push_back(modeAfter == 3 ? Hazard::LockStopsVerifying
                                            : Hazard::LockStopsProgramming);
  }
  return review;
}

}  // namespace quintarel
