// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "hexfile/ImageFormats.h"

namespace quintarel {

// Where avr-gcc's linker places each memory in the one address space of an ELF file: flash
// from 0, EEPROM from 0x810000; the fuses (.fuse) at 0x820000 and the lock byte (.lock) at
// 0x830000 are told by their sections' names.
inline constexpr std::uint64_t kElfDataStart = 0x800000;
inline constexpr std::uint64_t kElfEepromStart = 0x810000;
inline constexpr std::uint64_t kElfEepromEnd = 0x820000;

// Reads an ELF file's content with libelf into `image`, which has room for `capacity` bytes of
// `memory`: fills it with 0xFF and stores the allocated sections with content (SHT_PROGBITS,
// SHF_ALLOC) that lie in that memory, at their load addresses (an initialised .data section is
// loaded from the flash after .text), and returns the highest end of any of them as the length
// (HexLoadResult). The fuse and lock bytes come with it wherever the file has them. Refused: no
// linked AVR program (e_machine other than EM_AVR, or an object file) as NotAvrElf; a content
// that begins as ELF but that libelf cannot read whole as DamagedElf; an empty content as
// Empty. A build without libelf refuses every content as ElfUnavailable.
// The bytes no section gives hold fill (0xFF, an erased cell's value).
[[nodiscard]] ImageLoadResult ParseElfImage(std::string_view content, ImageMemory memory,
                                            std::uint8_t* image, std::int64_t capacity,
                                            std::uint8_t fill = 0xFF);

}  // namespace quintarel
