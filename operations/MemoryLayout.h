// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "devices/DeviceTable.h"
#include "hexfile/ImageFormats.h"

namespace quintarel {

// The memories an image file is for, as the file layer names them.
using Memory = ImageMemory;

// What differs between the flash and the EEPROM operations of a chip.
struct MemoryLayout {
  std::int32_t size;
  std::int32_t pages;
  std::int32_t step;  // page words for flash, page bytes for EEPROM
  FlashAddressing addressing = FlashAddressing::SixteenBit;  // how flash words are reached
};

MemoryLayout LayoutOf(const DeviceEntry& chip, Memory memory);
// Before any device is chosen there is no memory: every size is 0.
MemoryLayout LayoutOf(const DeviceEntry* chip, Memory memory);

}  // namespace quintarel
