// SPDX-License-Identifier: MIT
#include "hexfile/MemoryRows.h"

#include <algorithm>

namespace quintarel {
namespace {

constexpr std::int64_t kRowBytes = 16;
constexpr char kDigits[] = "0123456789ABCDEF";

int AddressDigits(std::int64_t size) {
  int digits = 4;
  while (size - 1 >= (std::int64_t(1) << (4 * digits))) {
    ++digits;
  }
  return digits;
}

void AppendAddress(std::string& text, std::int64_t address, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    text += kDigits[(address >> shift) & 0xF];
  }
}

}  // namespace

std::string MemoryRows(const std::uint8_t* image, std::int64_t size) {
  std::string text;
  if (size <= 0) {
    return text;
  }
  const int digits = AddressDigits(size);
  const std::int64_t rowLength = digits + 2 + 3 * kRowBytes + 1 + kRowBytes + 2;
  text.reserve(std::size_t((size + kRowBytes - 1) / kRowBytes * rowLength));
  for (std::int64_t address = 0; address < size; address += kRowBytes) {
    const std::int64_t count = std::min(kRowBytes, size - address);
    AppendAddress(text, address, digits);
    text += ':';
    for (std::int64_t i = 0; i < kRowBytes; ++i) {
      text += ' ';
      if (i < count) {
        text += kDigits[image[address + i] >> 4];
        text += kDigits[image[address + i] & 0xF];
      } else {
        text += "  ";
      }
    }
    text += " |";
    for (std::int64_t i = 0; i < count; ++i) {
      const std::uint8_t byte = image[address + i];
      text += byte >= 0x20 && byte < 0x7F ? char(byte) : '.';
    }
    text += "|\n";
  }
  return text;
}

}  // namespace quintarel
