// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "devices/ChipClock.h"
#include "devices/ConfigWriteReview.h"

namespace quintarel {

// Why a fuse or lock write is refused without --force, line by line: each bit that changes, the
// clock, what is dangerous, and how to write it anyway; the window's question in words.
std::vector<std::string> RefusedWriteLines(const ConfigWriteReview& review,
                                           const ClockSource& before, const ClockSource& after);

// "Internal RC oscillator 8 MHz, divided by 8: 1 MHz".
std::string ClockLine(const ClockSource& clock);

// "1 MHz", "250 kHz".
std::string FrequencyText(std::int32_t hz);

}  // namespace quintarel
