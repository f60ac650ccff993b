// SPDX-License-Identifier: MIT
#include "ui/ByteEditorRules.h"

namespace quintarel {

std::uint8_t ByteFromBoxes(const ByteBoxes& boxes) {
  std::uint8_t value = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (!boxes[bit].checked) {
      value |= static_cast<std::uint8_t>(1u << bit);
    }
  }
  return value;
}

ByteBoxes CommittedBoxes(const ByteBoxes& boxes, std::uint8_t value) {
  ByteBoxes result = boxes;
  for (int bit = 0; bit < 8; ++bit) {
    if (result[bit].enabled) {
      result[bit].checked = (value & (1u << bit)) == 0;
    }
  }
  return result;
}

std::uint8_t ToggledByte(std::uint8_t value, int bit, bool nowChecked) {
  const unsigned weight = 1u << bit;
  return static_cast<std::uint8_t>(nowChecked ? value - weight : value + weight);
}

}  // namespace quintarel
