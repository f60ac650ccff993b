// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quintarel {

// Bytes first, first + 1, ... as a test's data records hold them.
inline std::vector<std::uint8_t> Sequence(int first, int count) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(first + i));
  }
  return bytes;
}

// Bytes a reader is to store at an address of the image.
struct Stored {
  std::int64_t address;
  std::vector<std::uint8_t> bytes;
};

// The image of capacity bytes that holds what is stored, 0xFF everywhere else.
inline std::vector<std::uint8_t> ImageHolding(std::int64_t capacity,
                                              const std::vector<Stored>& stored) {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(capacity), 0xFF);
  for (const Stored& s : stored) {
    std::copy(s.bytes.begin(), s.bytes.end(), image.begin() + s.address);
  }
  return image;
}

}  // namespace quintarel
