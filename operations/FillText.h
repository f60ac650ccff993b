// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace quintarel {

// The text with every "%1" replaced by argument, as QString::arg fills the windows' texts.
std::string FillText(std::string_view text, std::string_view argument);

}  // namespace quintarel
