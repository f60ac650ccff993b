// SPDX-License-Identifier: MIT
#include "operations/FillText.h"

namespace quintarel {

std::string FillText(std::string_view text, std::string_view first, std::string_view second,
                     std::string_view third) {
  const std::string_view arguments[] = {first, second, third};
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (text[at] == '%' && next >= '1' && next <= '3') {
      filled.append(arguments[next - '1']);
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace quintarel
