// SPDX-License-Identifier: MIT
#include "operations/FillText.h"

namespace quintarel {

std::string FillText(std::string_view text, std::string_view argument) {
  constexpr std::string_view kMarker = "%1";
  std::string filled;
  std::size_t from = 0;
  for (std::size_t at = text.find(kMarker); at != std::string_view::npos;
       at = text.find(kMarker, from)) {
    filled.append(text.substr(from, at - from)).append(argument);
    from = at + kMarker.size();
  }
  return filled.append(text.substr(from));
}

}  // namespace quintarel
