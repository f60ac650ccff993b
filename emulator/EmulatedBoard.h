// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devices/ChipClock.h"
#include "link/OpenFailure.h"

namespace quintarel {

// The clock parts on the board around the emulated chip. A chip on its own oscillators needs
// none; one whose fuses select a part the board lacks has no clock at all.
struct EmulatedBoard {
  std::int32_t crystalHz = 0;  // a crystal or resonator on XTAL1 and XTAL2; 0 for none
  std::int32_t clockHz = 0;    // a clock signal into XTAL1; 0 for none

  // The frequency the chip's selected source runs at on this board; 0 when it does not run.
  std::int32_t SourceHz(const ClockSource& source) const;
};

// "crystal=16MHz" or "clock=8MHz", the frequency in Hz, kHz or MHz ("32.768kHz"); an empty text
// is a board without parts. Nothing, with the failure's cause, for any other text.
std::optional<EmulatedBoard> ParseBoardOptions(std::string_view options, OpenFailure& failure);

}  // namespace quintarel
