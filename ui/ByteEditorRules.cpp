// SPDX-License-Identifier: MIT
#include "ui/ByteEditorRules.h"

#include <optional>

namespace quintarel {

namespace {

std::optional<int> DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

constexpr HexByteReading kBadReading{255, false};

}  // namespace

HexByteReading ReadHexByte(std::string_view text) {
  // The second digit decides first, so a text of one character fails on its missing second.
  const std::optional<int> low = text.size() > 1 ? DigitValue(text[1]) : std::nullopt;
  if (!low) {
    return kBadReading;
  }
  const std::optional<int> high = DigitValue(text[0]);
  if (!high) {
    return kBadReading;
  }
  return {static_cast<std::uint8_t>(*high * 16 + *low), true};
}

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
