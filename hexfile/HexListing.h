// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// Hands each line of the Intel HEX text of an image of `size` bytes to `take`, in file order: a
// 16-byte data record for every 16 bytes from address 0 upwards, 0xFF runs included, a block
// address record before each further 64 KB block, and the end record last. Every memory size is
// a multiple of 16; bytes past the last whole 16 are not listed.
void ForEachHexImageLine(const std::uint8_t* image, std::int64_t size,
                         const std::function<void(std::string_view)>& take);

// The same lines as a list, for showing an image on screen.
std::vector<std::string> ListHexImage(const std::uint8_t* image, std::int64_t size);

}  // namespace quintarel
