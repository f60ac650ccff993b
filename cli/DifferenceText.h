// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "link/MemoryTransfers.h"

namespace quintarel {

// "First difference at 0x01A4: file 3C, chip FF; 12 bytes differ", as the window's second line.
std::string DifferencesSummary(const Differences& found);

// "0x01A4: file 3C, chip FF".
std::string DifferenceLine(const Difference& difference);

// {"count":12,"differences":[{"address":420,"file":"3C","chip":"FF"},...]}
std::string DifferencesJson(const Differences& found);

}  // namespace quintarel
