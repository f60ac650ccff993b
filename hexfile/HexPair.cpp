// SPDX-License-Identifier: MIT
#include "hexfile/HexPair.h"

namespace quintarel {
namespace {

int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  return -1;
}

}  // namespace

int HexPairValue(std::string_view line, std::size_t position) {
  if (position >= line.size() || line.size() - position < 2) {
    return -1;
  }
  const int high = DigitValue(line[position]);
  const int low = DigitValue(line[position + 1]);
  if (high < 0 || low < 0) {
    return -1;
  }
  return high * 16 + low;
}

}  // namespace quintarel
