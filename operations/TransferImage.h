// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Why a file gives nothing to write or compare. Verify refuses what Write refuses: an image that
// does not fit is not this memory's content.
enum class ImageProblem { None, FileRefused, Empty, TooLarge };

// A memory image as a file gives it, checked against the memory before anything is sent.
struct TransferImage {
  std::vector<std::uint8_t> bytes;  // the memory's size, 0xFF where the file gives nothing
  std::int32_t length = 0;          // how many bytes from address 0 are written or compared
  HexLoadResult loaded;             // what the reader said, for FileRefused
  ImageProblem problem = ImageProblem::None;
};

// The named file, or an open descriptor (standard input) read to its end, for a memory of
// capacity bytes (none below 0).
TransferImage LoadTransferImage(const std::filesystem::path& file, std::int32_t capacity);
TransferImage ReadTransferImage(int descriptor, std::int32_t capacity);

}  // namespace quintarel
