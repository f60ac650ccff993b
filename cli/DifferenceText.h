// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/JsonWriter.h"
#include "link/MemoryTransfers.h"

namespace quintarel {

// "First difference at 0x01A4: file 3C, chip FF; 12 bytes differ", as the window's second line.
std::string DifferencesSummary(const Differences& found);

// "0x01A4: file 3C, chip FF".
std::string DifferenceLine(const Difference& difference);

// The members "count":12,"differences":[{"address":420,"file":60,"chip":255},...] of the open
// object.
void WriteDifferences(JsonWriter& json, const Differences& found);

}  // namespace quintarel
