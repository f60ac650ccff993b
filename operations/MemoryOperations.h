// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "devices/DeviceTable.h"
#include "link/MemoryTransfers.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/MemoryLayout.h"
#include "operations/ProgressPhase.h"
#include "operations/TransferImage.h"

namespace quintarel {

// How an operation shows its progress: how many steps it takes, once that is known, then each.
// Before each begin, and before an erase, which has no steps, phase says what they are of.
struct OperationProgress {
  std::function<void(std::int32_t)> begin;
  Progress step;
  std::function<void(const ProgressPhase&)> phase = {};  // none: the phases go unshown
};

// Where a write stopped: at the erase before it, or in the write itself.
enum class WriteStage { Erase, Write };
struct MemoryWrite {
  WriteStage stage = WriteStage::Write;
  LinkResult result = kDone;
};

// Tells the progress that a chip erase begins.
void ShowErasing(const OperationProgress& progress);

// The operations of both front ends on an open link; each enters programming mode itself. The
// front ends choose, ask and tell; these run.

// Erases the chip first when asked, then writes the image: flash in whole pages as the chip
// takes them, EEPROM only as far as the file's bytes, so that the chip's bytes after them stay.
[[nodiscard]] MemoryWrite WriteMemoryImage(ProgrammerLink& link, const DeviceEntry& chip,
                                           Memory memory, const TransferImage& image,
                                           bool eraseFirst, const OperationProgress& progress);

// Compares the memory with the image to its end, every difference counted in found.
[[nodiscard]] LinkResult VerifyMemoryImage(ProgrammerLink& link, Memory memory,
                                           const MemoryLayout& layout, const TransferImage& image,
                                           const OperationProgress& progress, Differences& found);

// The whole memory into image, which takes the memory's size, 0xFF where nothing was read.
[[nodiscard]] LinkResult ReadMemoryImage(ProgrammerLink& link, Memory memory,
                                         const MemoryLayout& layout,
                                         std::vector<std::uint8_t>& image,
                                         const OperationProgress& progress);

}  // namespace quintarel
