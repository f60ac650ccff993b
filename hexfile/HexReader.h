#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Reads the named Intel HEX file into `image`, which has room for `capacity` bytes: fills it
// with 0xFF, stores the data records and returns the image length (see HexLoadResult). A file
// that cannot be opened or read gives length 0 and leaves the image untouched. Lines may end in
// LF or CR LF; checksums are not verified.
[[nodiscard]] HexLoadResult LoadHexImage(const std::filesystem::path& fileName, std::uint8_t* image,
                                         std::int64_t capacity);

// The same reading rules over a text stream; a read error gives length 0.
[[nodiscard]] HexLoadResult ReadHexImage(std::istream& text, std::uint8_t* image,
                                         std::int64_t capacity);

// The same reading rules over a text held in memory.
[[nodiscard]] HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image,
                                          std::int64_t capacity);

}  // namespace quintarel
