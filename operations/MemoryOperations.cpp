// SPDX-License-Identifier: MIT
#include "operations/MemoryOperations.h"

#include <algorithm>

#include "link/ChipBytes.h"
#include "link/TransferRules.h"

namespace quintarel {

namespace {

void Begin(const OperationProgress& progress, const ProgressPhase& phase, std::int32_t steps) {
  if (progress.phase) {
    progress.phase(phase);
  }
  if (progress.begin) {
    progress.begin(steps);
  }
}

// The bytes between two progress points: flash steps count words, EEPROM steps bytes.
std::int32_t BytesPerStep(Memory memory, std::int32_t step) {
  return memory == Memory::Flash ? 2 * step : step;
}

std::int32_t CompareSteps(Memory memory, std::int32_t length, std::int32_t step) {
  return memory == Memory::Flash ? FlashProgressMax(length, step) : EepromProgressMax(length, step);
}

// The bytes an image's file gives, where it says; none: all of them.
const std::vector<bool>* HeldBytes(const TransferImage& image) {
  return image.held.empty() ? nullptr : &image.held;
}

}  // namespace

void ShowErasing(const OperationProgress& progress) {
  if (progress.phase) {
    progress.phase({TransferPhase::Erase, 0});
  }
}

MemoryWrite WriteMemoryImage(ProgrammerLink& link, const DeviceEntry& chip, Memory memory,
                             const TransferImage& image, bool eraseFirst,
                             const OperationProgress& progress) {
  if (eraseFirst) {
    ShowErasing(progress);
    if (const LinkResult erased = EraseChip(link, chip); erased != kDone) {
      return {WriteStage::Erase, erased};
    }
  }
  const MemoryLayout layout = LayoutOf(chip, memory);
  Begin(progress,
        {memory == Memory::Flash ? TransferPhase::WriteFlash : TransferPhase::WriteEeprom,
         BytesPerStep(memory, layout.step)},
        CompareSteps(memory, image.length, layout.step));
  const LinkResult written =
      memory == Memory::Flash
          ? WriteFlashMemory(link, chip, image.bytes, FlashWriteLength(image.length, layout.step),
                             layout.step, progress.step)
          : WriteEepromMemory(link, chip, image.bytes, image.length, layout.step, progress.step,
                              HeldBytes(image));
  return {WriteStage::Write, written};
}

LinkResult VerifyMemoryImage(ProgrammerLink& link, Memory memory, const MemoryLayout& layout,
                             const TransferImage& image, const OperationProgress& progress,
                             Differences& found) {
  Begin(progress,
        {memory == Memory::Flash ? TransferPhase::VerifyFlash : TransferPhase::VerifyEeprom,
         BytesPerStep(memory, layout.step)},
        CompareSteps(memory, image.length, layout.step));
  return memory == Memory::Flash
             ? VerifyFlashMemory(link, layout.addressing, image.bytes, image.length, layout.step,
                                 progress.step, &found)
             : VerifyEepromMemory(link, image.bytes, image.length, layout.step, progress.step,
                                  &found, HeldBytes(image));
}

LinkResult ReadMemoryImage(ProgrammerLink& link, Memory memory, const MemoryLayout& layout,
                           std::vector<std::uint8_t>& image, const OperationProgress& progress) {
  image.assign(std::size_t(std::max(layout.size, 0)), 0xFF);
  Begin(progress,
        {memory == Memory::Flash ? TransferPhase::ReadFlash : TransferPhase::ReadEeprom,
         BytesPerStep(memory, layout.step)},
        layout.pages);
  return memory == Memory::Flash
             ? ReadFlashMemory(link, layout.addressing, image, layout.size, layout.step,
                               progress.step)
             : ReadEepromMemory(link, image, layout.size, layout.step, progress.step);
}

}  // namespace quintarel
