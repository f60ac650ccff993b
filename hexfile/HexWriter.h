// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>

namespace quintarel {

// Writes the whole image of `size` bytes to `out` as Intel HEX text: the lines of
// ForEachHexImageLine separated by a lone LF, with no line end after the end record. Flushes the
// stream and returns whether every write succeeded, so that a file that was not written whole is
// never taken for a good one.
[[nodiscard]] bool WriteHexImage(std::ostream& out, const std::uint8_t* image, std::int64_t size);

}  // namespace quintarel
