// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace quintarel {

// An image as rows of 16 bytes for reading on screen: "0000: 0C 94 34 00 … |..4.|", the
// address in as many hexadecimal digits as the image's last address needs (at least four), the
// bytes in hexadecimal, then the bytes as ASCII with '.' for every byte that prints nothing.
// Each row ends in LF; a last row of fewer bytes keeps its ASCII column in place. Empty for an
// empty image.
std::string MemoryRows(const std::uint8_t* image, std::int64_t size);

}  // namespace quintarel
