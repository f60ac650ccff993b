// SPDX-License-Identifier: MIT
#include "hexfile/HexWriter.h"

#include <string_view>

#include "hexfile/HexListing.h"

namespace quintarel {

bool WriteHexImage(std::ostream& out, const std::uint8_t* image, std::int64_t size) {
  bool first = true;
  ForEachHexImageLine(image, size, [&out, &first](std::string_view line) {
    if (!first) {
      out.put('\n');
    }
    first = false;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  });
  out.flush();
  return !out.fail();
}

}  // namespace quintarel
