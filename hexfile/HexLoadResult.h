#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quintarel {

// What reading an Intel HEX text into a memory image gave.
struct HexLoadResult {
  // How many bytes from address 0 the caller is to program or compare: the index that the last
  // data record in file order left behind. 0 when the file cannot be read, when no data record
  // comes before the end record, and for a malformed file; capacity + 1 when the end record is
  // missing; above the capacity when the last data record starts beyond the memory; negative
  // when it lies below address 0 (an extended linear base of 0x8000 or more). Only 1 to capacity
  // is a length to use.
  std::int64_t length = 0;
  // The 1-based number of the first record line that holds a character that is no hexadecimal
  // digit or is shorter than its byte count needs; 0 when the file is well formed. The image of
  // a malformed file is not to be used.
  std::int64_t invalidLine = 0;

  friend bool operator==(const HexLoadResult&, const HexLoadResult&) = default;
};

// The length in the 32 bits of the transfer rules: beyond every memory stays beyond it, and
// negative stays negative, so the rules refuse both.
inline std::int32_t Length32(const HexLoadResult& loaded) {
  return std::int32_t(std::clamp<std::int64_t>(loaded.length,
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace quintarel
