// SPDX-License-Identifier: MIT
#include "operations/HexText.h"

#include <algorithm>

#include "hexfile/HexPair.h"

namespace quintarel {

std::string HexByteText(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string HexBytesText(std::span<const std::uint8_t> bytes, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) {
      text += separator;
    }
    text += HexByteText(bytes[i]);
  }
  return text;
}

ByteTextReading ReadByteText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {std::nullopt, ByteTextProblem::Empty};
  }
  const std::string_view digits = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (std::ranges::any_of(
          digits, [](char c) { return kHexDigitValues[static_cast<unsigned char>(c)] < 0; })) {
    return {std::nullopt, ByteTextProblem::NotHexDigit};
  }
  if (digits.size() != 2) {
    return {std::nullopt,
            digits.size() < 2 ? ByteTextProblem::OneDigit : ByteTextProblem::TooManyDigits};
  }
  return {std::uint8_t(HexPairValue(digits, 0)), {}};
}

}  // namespace quintarel
