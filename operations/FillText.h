// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// The text with every "%1" replaced by first and every "%2" by second, as QString::arg fills
// the windows' texts.
std::string FillText(std::string_view text, std::string_view first, std::string_view second = {});

}  // namespace quintarel
