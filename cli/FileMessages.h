// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Why an image file was refused, in the windows' words, the file named as it was given; for
// standard input (kStandardStreamFile), what the windows, which read none, cannot say. Empty
// for a file that was not refused.
std::string RefusalText(const HexLoadResult& loaded, std::string_view file);

// "Cannot write file X: not a regular file".
std::string NotRegularTargetText(std::string_view file);

}  // namespace quintarel
