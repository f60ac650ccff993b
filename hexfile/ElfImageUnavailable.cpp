// SPDX-License-Identifier: MIT
// The ELF reader of a build without libelf (the Windows build): every ELF file is refused.
#include "hexfile/ElfImage.h"

namespace quintarel {

ImageLoadResult ParseElfImage(std::string_view, ImageMemory, std::uint8_t*, std::int64_t,
                              std::uint8_t) {
  ImageLoadResult result;
  result.format = ImageFormat::Elf;
  result.refusal = HexRefusal::ElfUnavailable;
  return result;
}

bool ElfReadingBuilt() {
  return false;
}

}  // namespace quintarel
