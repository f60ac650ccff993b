// SPDX-License-Identifier: MIT
#include "operations/HexText.h"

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

}  // namespace quintarel
