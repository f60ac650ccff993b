// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "hexfile/ImageFormats.h"
#include "operations/MemoryLayout.h"

namespace quintarel {

// Why a file gives nothing to write or compare. Verify refuses what Write refuses: an image that
// does not fit is not this memory's content.
enum class ImageProblem { None, FileRefused, Empty, TooLarge };

// A memory image as a file gives it, checked against the memory before anything is sent.
struct TransferImage {
  std::vector<std::uint8_t> bytes;  // the memory's size, 0xFF where the file gives nothing
  std::int32_t length = 0;          // how many bytes from address 0 are written or compared
  ImageLoadResult loaded;  // what the reader said, for FileRefused; an ELF file's fuse bytes
  ImageProblem problem = ImageProblem::None;
  // EEPROM: which of the first length bytes the file gives; the others, between its records,
  // are the chip's to keep. Empty: every one of them (flash, and standard input, read once).
  std::vector<bool> held;
};

// The named file, or an open descriptor (standard input) read to its end, for a memory of
// capacity bytes (none below 0), in the format given or else the one its content tells.
TransferImage LoadTransferImage(const std::filesystem::path& file, Memory memory,
                                std::int32_t capacity,
                                std::optional<ImageFormat> format = std::nullopt);
TransferImage ReadTransferImage(int descriptor, Memory memory, std::int32_t capacity,
                                std::optional<ImageFormat> format = std::nullopt);

}  // namespace quintarel
