// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "devices/DeviceTable.h"

namespace quintarel {

// Where a chip's system clock comes from, as its clock select fuses choose it.
enum class ClockKind {
  InternalRc,           // the calibrated RC oscillator
  Internal128kHz,       // the low-power 128 kHz oscillator
  InternalUlp,          // the ultra-low-power 32 kHz oscillator
  Pll,                  // the PLL, fed by the internal RC oscillator
  ExternalClock,        // a clock signal into XTAL1 (CLKI)
  Crystal,              // a crystal or ceramic resonator on XTAL1 and XTAL2
  LowFrequencyCrystal,  // a 32.768 kHz watch crystal on XTAL1 and XTAL2
  ExternalRc,           // a resistor and capacitor on XTAL1
  Reserved,             // a code the data sheet reserves: nothing to count on
};

struct ClockSource {
  ClockKind kind = ClockKind::Reserved;
  std::int32_t internalHz = 0;  // the on-chip source's nominal frequency; 0 for a board's part
  std::int32_t divider = 1;     // the system clock is the source divided by this

  constexpr bool OnChip() const {
    return kind == ClockKind::InternalRc || kind == ClockKind::Internal128kHz ||
           kind == ClockKind::InternalUlp || kind == ClockKind::Pll;
  }
  // The system clock, with boardHz the frequency of a source on the board (unused on chip).
  constexpr std::int32_t SystemHz(std::int32_t boardHz = 0) const {
    return (OnChip() ? internalHz : boardHz) / divider;
  }
  friend bool operator==(const ClockSource&, const ClockSource&) = default;
};

// The clock the device runs on with these fuse bytes, from its data sheet's clock select table.
ClockSource ClockOf(const DeviceEntry& device, std::uint8_t lowFuse, std::uint8_t highFuse);

}  // namespace quintarel
