// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quintarel {

// Bytes as the windows show them: two upper-case hexadecimal digits each.
std::string HexByteText(std::uint8_t value);

// The bytes' texts joined by separator: "1E 93 07" with " ", "1E9307" with "".
std::string HexBytesText(std::span<const std::uint8_t> bytes, std::string_view separator);

// Why the text of a fuse or lock byte is refused. The characters are judged before their count,
// so "0x" and "7Fabzzq" are refused for a character that is no digit.
enum class ByteTextProblem {
  Empty,          // nothing, or blanks only
  NotHexDigit,    // a character other than 0-9, A-F, a-f
  OneDigit,       // one digit only
  TooManyDigits,  // three digits or more
};

// A fuse or lock byte as a user gives it: the byte, or why the text is refused.
struct ByteTextReading {
  std::optional<std::uint8_t> value;  // none when refused
  ByteTextProblem problem{};          // the reason, when refused
};

// The byte of a text that is exactly two hexadecimal digits, in either letter case. Spaces and
// tabs around them are dropped, since a user neither sees nor means them; anything else is
// refused whole, never cut to its first two characters. Both front ends read typed fuse and
// lock bytes with this, so they accept the same texts.
ByteTextReading ReadByteText(std::string_view text);

}  // namespace quintarel
