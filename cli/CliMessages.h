// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace quintarel::cli_text {

// What only the command line says: where the windows stay silent a script still needs to hear
// why a command failed, and the windows read no standard input. Everything the windows say too
// is in operations/OperationTexts.h.
inline constexpr std::string_view kTransferFailed = "Transfer to the programmer failed";
inline constexpr std::string_view kInputTooLarge = "Standard input holds more than any image file";
inline constexpr std::string_view kInputNotRead = "Standard input could not be read";

}  // namespace quintarel::cli_text
