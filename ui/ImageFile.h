#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quintarel {

// A file name from a window as the file system takes it.
std::filesystem::path FilePath(const QString& name);

// A memory image as a file gives it, for a write or a verify.
struct FileImage {
  std::vector<std::uint8_t> bytes;  // capacity bytes, 0xFF where the file gives nothing
  // The image length, cut to 32 bits: a length beyond every memory stays beyond, a negative
  // one stays negative, so the transfer rules refuse both.
  std::int32_t length = 0;
  std::int64_t invalidLine = 0;  // the first malformed line; 0 when the file is well formed
};

// Reads the named Intel HEX file into an image of capacity bytes (a capacity below 0 reads
// as 0). A file that cannot be read gives length 0.
FileImage LoadFileImage(const QString& name, std::int32_t capacity);

// "Line N of the file is not a valid Intel HEX record".
QString InvalidLineMessage(std::int64_t line);
// A file that could not be written whole; the target keeps its old content.
QString FileNotWrittenMessage();

}  // namespace quintarel
