// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace quintarel {

// The value 0 to 255 of the two hexadecimal digits that begin at `position` of `line`, the most
// significant first; lower-case digits count as their upper-case twins. -1 when the line holds
// fewer than two characters there or either of them is no hexadecimal digit, so that a malformed
// record can never pass for data.
int HexPairValue(std::string_view line, std::size_t position);

}  // namespace quintarel
