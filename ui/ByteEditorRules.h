// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace quintarel {

// One bit box of the editor; a checked box is a 0 bit.
struct BoxState {
  bool checked = false;
  bool enabled = true;
};

// The eight boxes of one byte, indexed by bit number.
using ByteBoxes = std::array<BoxState, 8>;

// The byte that the boxes show, disabled boxes included.
std::uint8_t ByteFromBoxes(const ByteBoxes& boxes);

// The checked state that a commit gives each box: enabled boxes follow value, disabled ones
// keep theirs.
ByteBoxes CommittedBoxes(const ByteBoxes& boxes, std::uint8_t value);

// The byte after the box of the given bit changed to nowChecked: checking subtracts the bit's
// weight, unchecking adds it, modulo 256.
std::uint8_t ToggledByte(std::uint8_t value, int bit, bool nowChecked);

}  // namespace quintarel
