// SPDX-License-Identifier: MIT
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
// report: none, an EEPROM, an ATmega8's flash, one above 64 KB and an ATmega2560's.
constexpr std::int64_t kCapacities[] = {0, 512, 8192, 131072, 262144};

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  for (const ImageMemory memory : {ImageMemory::Flash, ImageMemory::Eeprom}) {
    for (const std::int64_t capacity : kCapacities) {
      auto image = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(capacity));
      const ImageLoadResult result = quintarel::ParseImageFile(
          content, "fuzz.elf", memory, image.get(), capacity, ImageFormat::Elf);
      // An ELF file has no lines to name, and is read as what it was asked to be.
      Require(result.invalidLine == 0);
      Require(result.format == ImageFormat::Elf);
      Require(result.length >= 0);
      // Refused, it gives no bytes of either kind.
      Require(result.refusal == HexRefusal::None || (result.length == 0 && !result.config.Any()));
    }
  }
  return 0;
}
