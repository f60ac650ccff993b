// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "hexfile/ImageFormats.h"

namespace {

using quintarel::HexRefusal;
using quintarel::ImageFormat;
using quintarel::ImageLoadResult;
using quintarel::ImageMemory;

// Images exactly as large as their capacity, so that any store past the end is a sanitizer
// report; an empty one, an EEPROM, a flash below and one above 64 KB.
constexpr std::int64_t kCapacities[] = {0, 64, 1024, 131072};

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  for (const std::int64_t capacity : kCapacities) {
    auto image = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(capacity));
    const ImageLoadResult result = quintarel::ParseImageFile(
        content, "fuzz.bin", ImageMemory::Flash, image.get(), capacity, ImageFormat::Binary);
    Require(result.invalidLine == 0);
    if (result.refusal != HexRefusal::None) {
      continue;
    }
    // The file's size is its length; one that fits is the memory's first bytes, the rest
    // erased, and written out again gives the file itself.
    Require(result.length == std::int64_t(size));
    if (result.length <= capacity) {
      Require(std::equal(data, data + size, image.get()));
      Require(std::all_of(image.get() + size, image.get() + capacity,
                          [](std::uint8_t byte) { return byte == 0xFF; }));
      Require(quintarel::WriteImageText(ImageFormat::Binary, image.get(), result.length) ==
              content);
    }
  }
  return 0;
}
