// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quintarel {

// Bytes as the windows show them: two upper-case hexadecimal digits each.
std::string HexByteText(std::uint8_t value);

// The bytes' texts joined by separator: "1E 93 07" with " ", "1E9307" with "".
std::string HexBytesText(std::span<const std::uint8_t> bytes, std::string_view separator);

}  // namespace quintarel
