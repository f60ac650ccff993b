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

// Writes `text` to `path`, replacing what was there; false when it could not be written whole.
bool WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace quintarel
