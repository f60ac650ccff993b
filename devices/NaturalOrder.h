// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quintarel {

// Names in the order a reader expects: runs of digits compare as numbers ("ATMega8" before
// "ATMega16"), letters in any case alike, a run of digits before a letter, a shorter name
// before the longer one it begins; names that differ only in case keep a strict order.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace quintarel
