// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// The most text an image file may hold: far above the text of the largest memory (128 KB of
// flash is some 370 KB of Intel HEX), so that only what is no image file reaches it.
inline constexpr std::size_t kLargestImageText = 4 * 1024 * 1024;

// Reads the named Intel HEX file into `image`, which has room for `capacity` bytes: fills it
// with 0xFF, stores the data records and returns the image length (see HexLoadResult). Only a
// regular file of at most kLargestImageText bytes is read; for any other the refusal says why
// and the image is left untouched.
[[nodiscard]] HexLoadResult LoadHexImage(const std::filesystem::path& fileName, std::uint8_t* image,
                                         std::int64_t capacity);

// The same from an open descriptor of any kind, standard input for one, read to its end.
[[nodiscard]] HexLoadResult ReadHexImage(int descriptor, std::uint8_t* image,
                                         std::int64_t capacity);

// The same reading rules over a text held in memory: an optional UTF-8 byte-order mark, then
// lines that end at CR, LF or CR LF, each empty or a record with its checksum verified
// (HexImageParser.h). The mark, which no editor shows, is taken as DetectImageFormat takes it,
// where avr-objcopy refuses the file.
[[nodiscard]] HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image,
                                          std::int64_t capacity);
// The same with the bytes no record gives holding fill instead of 0xFF.
[[nodiscard]] HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image,
                                          std::int64_t capacity, std::uint8_t fill);

}  // namespace quintarel
