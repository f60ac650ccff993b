// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string_view>

#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"

namespace {

using quintarel::HexLoadResult;

// Images exactly as large as their capacity, so that any store past the end is a sanitizer
// report; an empty one, an EEPROM, a flash below and one above 64 KB.
constexpr std::int64_t kCapacities[] = {0, 64, 1024, 131072};

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// The text of any image, read back, must give that image and its whole size.
void CheckRoundTrip(const std::uint8_t* image, std::int64_t capacity) {
  std::ostringstream out;
  Require(quintarel::WriteHexImage(out, image, capacity));
  auto back = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(capacity));
  const HexLoadResult result = quintarel::ParseHexImage(out.str(), back.get(), capacity);
  Require(result == HexLoadResult{capacity, 0});
  Require(std::equal(image, image + capacity, back.get()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::int64_t capacity : kCapacities) {
    auto image = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(capacity));
    const HexLoadResult result = quintarel::ParseHexImage(text, image.get(), capacity);
    // A refusal names a line exactly when it refuses one, and an image to use has a length.
    const bool namesLine = result.refusal == quintarel::HexRefusal::InvalidLine ||
                           result.refusal == quintarel::HexRefusal::NotARecord ||
                           result.refusal == quintarel::HexRefusal::WrongChecksum;
    Require(namesLine == (result.invalidLine > 0));
    Require(result.length >= 0);
    if (result.refusal == quintarel::HexRefusal::None && capacity <= 1024) {
      CheckRoundTrip(image.get(), capacity);
    }
  }
  return 0;
}
