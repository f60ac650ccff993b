// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quintarel {

// An image of `size` bytes whose every byte differs from its neighbours in a fixed pattern.
std::vector<std::uint8_t> PatternImage(std::int64_t size);

// An image of `size` random bytes, the same in every run: the seed is fixed.
std::vector<std::uint8_t> RandomImage(std::int64_t size);

// The Intel HEX text our writer gives for `image`.
std::string HexTextOf(const std::vector<std::uint8_t>& image);

// The Intel HEX text of `image`, a multiple of 16 bytes, in 16-byte data records with a type 04
// record before each 64 KB block, block 0 included. Our writer moves to type 04 only above the
// first megabyte, after type 02 records, and avr-objcopy adds a type 02 base to a type 04 one
// where our reader takes the latest: a text of type 04 records alone both read alike.
std::string LinearHexTextOf(const std::vector<std::uint8_t>& image);

// Writes `text` to `path`, replacing what was there; false when it could not be written whole.
bool WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace quintarel
