// SPDX-License-Identifier: MIT
#include "operations/MemoryLayout.h"

namespace quintarel {

MemoryLayout LayoutOf(const DeviceEntry& chip, Memory memory) {
  return memory == Memory::Flash
             ? MemoryLayout{chip.flashSize, chip.flashPages, chip.flashPageWords,
                            chip.programming.flashAddressing}
             : MemoryLayout{chip.eepSize, chip.eepPages, chip.eepPageSize};
}

MemoryLayout LayoutOf(const DeviceEntry* chip, Memory memory) {
  return chip != nullptr ? LayoutOf(*chip, memory) : MemoryLayout{0, 0, 0};
}

}  // namespace quintarel
