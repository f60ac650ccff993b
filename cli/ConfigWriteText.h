// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "devices/ChipClock.h"
#include "devices/ConfigWriteReview.h"
#include "operations/ClockText.h"

namespace quintarel {

// Why a fuse or lock write is refused without --force, line by line: each bit that changes, the
// clock, what is dangerous, and how to write it anyway; the window's question in words.
std::vector<std::string> RefusedWriteLines(const ConfigWriteReview& review,
                                           const ClockSource& before, const ClockSource& after);

}  // namespace quintarel
