// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "hexfile/HexLoadResult.h"
#include "hexfile/ReplacementTarget.h"

namespace quintarel {

// Why an image file was refused, in the windows' words, the file named as it was given; for
// standard input (kStandardStreamFile), what the windows, which read none, cannot say. Empty
// for a file that was not refused.
std::string RefusalText(const HexLoadResult& loaded, std::string_view file);

// Why a file could not be written, in the windows' words: "Cannot write file X: not a regular
// file", "Cannot write file X: permission denied".
std::string FileWriteFailureLine(std::string_view file, ReplacementProblem problem, int error);

// Why the run on the port named takes no image from file nor writes one to it: the emulated
// programmer's own state or lock file (RunStateFiles.h). Empty for any other file.
std::string RunStateFileLine(std::string_view portName, std::string_view file);

}  // namespace quintarel
