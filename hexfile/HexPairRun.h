// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "hexfile/HexPair.h"

namespace quintarel {

namespace hex_pair_run {

// Sixteen characters, and the same sixteen bytes as eight 16-bit lanes: the compiler's vector
// extension, which becomes SIMD instructions where the target has them and plain code elsewhere.
using Chars = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

// One pair at a time through the digit table, stopping at the first non-digit.
inline bool DecodeByTable(const char* digits, int pairs, std::uint8_t* bytes, unsigned& sum) {
  for (const std::uint8_t* const last = bytes + pairs; bytes != last; ++bytes, digits += 2) {
    const unsigned high = std::uint8_t(kHexDigitValues[std::uint8_t(digits[0])]);
    const unsigned low = std::uint8_t(kHexDigitValues[std::uint8_t(digits[1])]);
    if ((high | low) > 15) {
      return false;
    }
    *bytes = std::uint8_t(high << 4 | low);
    sum += *bytes;
  }
  return true;
}

}  // namespace hex_pair_run

// Decodes the `pairs` pairs of hexadecimal digits at `digits`, at most the 259 of a record from
// its count to its checksum, into `bytes`: the most significant digit first, lower case as upper.
// Adds their values to `sum`. False when any character is no hexadecimal digit; the bytes are
// then not to be used. Every byte of an image passes here: eight pairs are decoded at once,
// without a branch, and the rest by the digit table.
inline bool DecodeHexPairs(const char* digits, int pairs, std::uint8_t* bytes, unsigned& sum) {
  using namespace hex_pair_run;
  Chars valid = ~Chars{};
  Lanes added{};
  int done = 0;
  for (; done + 8 <= pairs; done += 8) {
    Chars c;
    std::memcpy(&c, digits + 2 * done, sizeof c);
    const Chars folded = c | 0x20;
    const Chars letter = Chars(folded >= 'a') & Chars(folded <= 'f');
    valid &= (Chars(c >= '0') & Chars(c <= '9')) | letter;
    // Each digit's value; then each lane holds a pair, its first digit in the lane's first byte.
    const Lanes nibbles = Lanes((c & 0x0F) + (letter & 9));
    Lanes values;
    if constexpr (std::endian::native == std::endian::little) {
      values = (nibbles << 4 | nibbles >> 8) & 0xFF;
    } else {
      values = (nibbles >> 4 | nibbles) & 0xFF;
    }
    added += values;
    const Bytes decoded = __builtin_convertvector(values, Bytes);
    std::memcpy(bytes + done, &decoded, sizeof decoded);
  }
  std::uint64_t validHalves[2];
  std::memcpy(validHalves, &valid, sizeof validHalves);
  // The lanes' sums stay below 65536 (at most 32 rounds of 255 each, four lanes to a half), so
  // the multiplication gathers all eight in the top lane without a carry.
  std::uint64_t addedHalves[2];
  std::memcpy(addedHalves, &added, sizeof addedHalves);
  sum += unsigned(((addedHalves[0] + addedHalves[1]) * 0x0001000100010001ULL) >> 48);
  return (validHalves[0] & validHalves[1]) == ~std::uint64_t{0} &&
         DecodeByTable(digits + 2 * done, pairs - done, bytes + done, sum);
}

}  // namespace quintarel
