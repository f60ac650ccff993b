// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Why the text of a file could not be had.
enum class FileReadProblem {
  None,
  NoSuchFile,
  PermissionDenied,
  NotRegularFile,  // a folder, a device, a FIFO: what it gives has no end or is no file text
  TooLarge,        // more than the limit
  ReadFailed,
};

// The refusal of an image file that could not be read for that problem.
constexpr HexRefusal RefusalOf(FileReadProblem problem) {
  switch (problem) {
    case FileReadProblem::None:
      return HexRefusal::None;
    case FileReadProblem::NoSuchFile:
      return HexRefusal::NoSuchFile;
    case FileReadProblem::PermissionDenied:
      return HexRefusal::PermissionDenied;
    case FileReadProblem::NotRegularFile:
      return HexRefusal::NotRegularFile;
    case FileReadProblem::TooLarge:
      return HexRefusal::TooLarge;
    case FileReadProblem::ReadFailed:
      return HexRefusal::ReadFailed;
  }
  return HexRefusal::ReadFailed;
}

// Reads the whole of the named file into text, when it is a regular file (symbolic links
// followed) of at most `limit` bytes. Anything else is refused before a byte of it is read, so
// that neither a device without an end nor a FIFO without a writer can hold the program up.
FileReadProblem ReadRegularFileText(const std::filesystem::path& path, std::size_t limit,
                                    std::string& text);

// Reads an open descriptor, whatever it is (standard input may be a pipe or a terminal), up to
// its end; more than `limit` bytes is TooLarge, so an endless input is given up at the limit.
FileReadProblem ReadDescriptorText(int descriptor, std::size_t limit, std::string& text);

}  // namespace quintarel
