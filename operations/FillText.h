// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// The text with every "%1" replaced by first, every "%2" by second and every "%3" by third, as
// QString::arg fills the windows' texts.
std::string FillText(std::string_view text, std::string_view first, std::string_view second = {},
                     std::string_view third = {});

}  // namespace quintarel
