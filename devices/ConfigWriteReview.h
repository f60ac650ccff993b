// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devices/DeviceTable.h"

namespace quintarel {

// What a configuration write can do that this programmer cannot undo, or that stops the chip
// answering it.
enum class Hazard {
  ResetPinDisabled,      // RSTDISBL programmed: no more serial programming
  DebugWireTakesReset,   // DWEN programmed: no more serial programming
  SerialProgrammingOff,  // SPIEN unprogrammed where the chip lets it change: no more of it
  NeedsBoardClock,       // a crystal or clock on the board instead of the source used now
  SckTooFast,            // the new clock is below four times the SCK rate chosen now
  LockStopsProgramming,  // lock mode 2: flash and EEPROM can no longer be written
  LockStopsVerifying,    // lock mode 3: nor read or verified
};

// One bit that the write turns over; programmed means it becomes 0.
struct BitChange {
  BitBox box;
  std::string_view name;  // its caption, empty for a bit the editor does not name
  bool programmed;
  friend bool operator==(const BitChange&, const BitChange&) = default;
};

struct ConfigWriteReview {
  std::vector<BitChange> changes;  // bit 7 of each byte first, bytes LF, HF, EF, LB
  std::vector<Hazard> hazards;
  bool clockChanges = false;  // the clock source, its start-up or its divider changes

  // A write that changes the clock or brings a hazard is confirmed first; writing the same
  // value again, or a change to harmless bits only, is not.
  bool NeedsConfirmation() const { return clockChanges || !hazards.empty(); }
};

// The bytes by ConfigByte (LF, HF, EF, LB); bits the chip lacks do not count.
using ConfigBytes = std::array<std::uint8_t, 4>;

// What writing next over current does to the chip, at the SCK rate sckHz.
ConfigWriteReview ReviewConfigWrite(const DeviceEntry& chip, const ConfigBytes& current,
                                    const ConfigBytes& next, std::int32_t sckHz);

}  // namespace quintarel
