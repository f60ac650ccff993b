// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// A file name from a window as the file system takes it.
std::filesystem::path FilePath(const QString& name);

// A memory image as a file gives it, for a write or a verify.
struct FileImage {
  std::vector<std::uint8_t> bytes;  // capacity bytes, 0xFF where the file gives nothing
  // The image length, cut to 32 bits: a length beyond every memory stays beyond, so the
  // transfer rules refuse it.
  std::int32_t length = 0;
  HexRefusal refusal = HexRefusal::None;  // the image is not to be used unless None
  std::int64_t invalidLine = 0;           // the line that a refusal names, else 0
};

// Reads the named Intel HEX file into an image of capacity bytes (a capacity below 0 reads
// as 0). No name is no file to program: it is refused as empty.
FileImage LoadFileImage(const QString& name, std::int32_t capacity);

// Why the image file of that name was refused, in the main window's words; empty for None.
QString RefusalMessage(const FileImage& image, const QString& name);
// A file to be written that is no regular file, and so is left as it is.
QString NotRegularTargetMessage(const QString& name);
// A file that could not be written whole; the target keeps its old content.
QString FileNotWrittenMessage();

}  // namespace quintarel
