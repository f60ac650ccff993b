// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quintarel {

// Each character's value as a hexadecimal digit, lower case as upper; -1 for any other. A table,
// so that a digit costs one lookup.
inline constexpr std::array<std::int8_t, 256> kHexDigitValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int digit = 0; digit < 10; ++digit) {
    values[std::size_t('0' + digit)] = std::int8_t(digit);
  }
  for (int digit = 0; digit < 6; ++digit) {
    values[std::size_t('A' + digit)] = std::int8_t(10 + digit);
    values[std::size_t('a' + digit)] = std::int8_t(10 + digit);
  }
  return values;
}();

// The value 0 to 255 of the two hexadecimal digits that begin at `position` of `line`, the most
// significant first; lower-case digits count as their upper-case twins. -1 when the line holds
// fewer than two characters there or either of them is no hexadecimal digit, so that a malformed
// record can never pass for data.
inline int HexPairValue(std::string_view line, std::size_t position) {
  if (position >= line.size() || line.size() - position < 2) {
    return -1;
  }
  const int high = kHexDigitValues[static_cast<unsigned char>(line[position])];
  const int low = kHexDigitValues[static_cast<unsigned char>(line[position + 1])];
  return (high | low) < 0 ? -1 : high * 16 + low;
}

}  // namespace quintarel
