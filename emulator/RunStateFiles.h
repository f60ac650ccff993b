// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

namespace quintarel {

// The emulated programmer's own files of a run: its chip's state file and the lock file beside
// it. An image read into either would be lost at the next save or let a second run in, and
// neither holds an image to write: a run uses neither as an image file.
enum class RunStateFile {
  None,
  State,
  Lock,
};

// Which of them file is for a run on the port named; None for a port that is no emulated
// programmer with a state file. Told by device and inode, whatever names and links lead there;
// a file not there yet, by its name in the same folder once the links are followed.
RunStateFile RunStateFileOf(std::string_view portName, const std::filesystem::path& file);

}  // namespace quintarel
