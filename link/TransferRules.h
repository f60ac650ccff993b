// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace quintarel {

// Rules of the memory operations that every front end applies the same way. Lengths are image
// lengths as the HEX reader gives them: 0 for nothing, capacity + 1 for a file without an end
// record, below 0 for data placed at 2 GB or beyond. A page size of 0 (no device) is safe.

// What a write or verify does with an image length.
enum class ImageAnswer { Transfer, Empty, TooLarge };

// Write and verify alike: too large (also without an end record, or beyond 2 GB) before empty;
// capacity itself fits. A verify never compares past the end of the memory.
ImageAnswer CheckWriteLength(std::int32_t length, std::int32_t capacity);

// Flash write lengths rounded up to whole pages of 2 x page words bytes: the page's other
// bytes go as 0xFF, which programs nothing over what the chip holds. EEPROM takes each byte on
// its own, so its writes go no further than the file's bytes.
std::int32_t FlashWriteLength(std::int32_t length, std::int32_t flashPageWords);

// Progress bar maxima of the writes and verifies, rounded down.
std::int32_t FlashProgressMax(std::int32_t length, std::int32_t flashPageWords);
std::int32_t EepromProgressMax(std::int32_t length, std::int32_t eepPageSize);

}  // namespace quintarel
