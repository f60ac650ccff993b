#pragma once

#include <cstdint>

namespace quintarel {

// Rules of the memory operations that every front end applies the same way. Lengths are image
// lengths as the HEX reader gives them: 0 for nothing, capacity + 1 for a file without an end
// record, below 0 for data placed at 2 GB or beyond. A page size of 0 (no device) is safe.

// What a write or verify does with an image length.
enum class ImageAnswer { Transfer, Empty, TooLarge };

// Write: too large (also without an end record, or beyond 2 GB) before empty; capacity itself
// fits.
ImageAnswer CheckWriteLength(std::int32_t length, std::int32_t capacity);
// Verify has no size test of its own: a longer image is compared up to the end of the memory
// (VerifyLength), but one that lies wholly beyond it, or a memory of no size, is too large.
ImageAnswer CheckVerifyLength(std::int32_t length, std::int32_t capacity);
// The bytes a verify compares: the length, cut at the end of the memory.
std::int32_t VerifyLength(std::int32_t length, std::int32_t capacity);

// Write lengths rounded up to whole pages: 2 x page words bytes for flash, 2 x page size bytes
// for EEPROM.
std::int32_t FlashWriteLength(std::int32_t length, std::int32_t flashPageWords);
std::int32_t EepromWriteLength(std::int32_t length, std::int32_t eepPageSize);

// Progress bar maxima of the writes and verifies, rounded down.
std::int32_t FlashProgressMax(std::int32_t length, std::int32_t flashPageWords);
std::int32_t EepromProgressMax(std::int32_t length, std::int32_t eepPageSize);

}  // namespace quintarel
