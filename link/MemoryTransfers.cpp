// SPDX-License-Identifier: MIT
#include "link/MemoryTransfers.h"

#include <algorithm>

#include "link/FrameExchange.h"
#include "link/Instructions.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

std::uint8_t ImageByte(std::span<const std::uint8_t> image, std::int32_t index) {
  return std::size_t(index) < image.size() ? image[std::size_t(index)] : 0xFF;
}

void Store(std::span<std::uint8_t> buffer, std::int32_t index, std::uint8_t value) {
  if (std::size_t(index) < buffer.size()) {
    buffer[std::size_t(index)] = value;
  }
}

void ReportAt(std::int32_t index, std::int32_t step, const Progress& progress) {
  if (step > 0 && index % step == 0 && progress) {
    progress();
  }
}

std::int32_t WordCount(std::int32_t n) {
  return n > 0 ? std::int32_t((std::int64_t(n) + 1) / 2) : 0;
}

bool ReadFlashByte(ProgrammerPort& port, bool high, std::int32_t word) {
  return SendReadInstruction(port, instruction::ReadFlash(high, word));
}

// The flash bank the chip holds from Load Extended Address, on the chips that have one. Made
// after the loop's Programming Enable, it holds no bank: the first word sends its own, as does
// every word in another bank than the last sent. Elsewhere it never sends anything.
class ExtendedAddress {
 public:
  explicit ExtendedAddress(FlashAddressing addressing)
      : used_(addressing == FlashAddressing::ExtendedByte) {}

  // False only when the instruction was needed and failed.
  bool Reach(ProgrammerPort& port, std::int32_t word) {
    const std::int32_t bank = word >> 16;
    if (!used_ || bank == held_) {
      return true;
    }
    if (!SendInstruction(port, instruction::LoadExtendedAddress(word))) {
      return false;
    }
    held_ = bank;
    return true;
  }

 private:
  bool used_;
  std::int32_t held_ = -1;
};

bool ReadEepromByte(ProgrammerPort& port, std::int32_t address) {
  return SendReadInstruction(port, instruction::ReadEeprom(address));
}

// Reads the first n bytes of flash word by word, low byte first, and hands each byte with its
// index to take; a result of take other than kDone ends the read with it. Progress comes after
// every step-th word.
template <typename Take>
LinkResult ReadFlashBytes(ProgrammerLink& link, FlashAddressing addressing, std::int32_t n,
                          std::int32_t step, const Progress& progress, Take take) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  ExtendedAddress extended(addressing);
  const std::int32_t words = WordCount(n);
  for (std::int32_t w = 0; w < words; ++w) {
    if (!extended.Reach(link.port, w)) {
      return kTransferFailed;
    }
    for (const bool high : {false, true}) {
      if (!ReadFlashByte(link.port, high, w)) {
        return kTransferFailed;
      }
      if (const LinkResult result = take(2 * w + (high ? 1 : 0), ReplyData(link.port));
          result != kDone) {
        return result;
      }
    }
    ReportAt(w, step, progress);
  }
  return kDone;
}

// The same for the first n bytes of EEPROM, progress after every step-th byte.
template <typename Take>
LinkResult ReadEepromBytes(ProgrammerLink& link, std::int32_t n, std::int32_t step,
                           const Progress& progress, Take take) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    if (!ReadEepromByte(link.port, i)) {
      return kTransferFailed;
    }
    if (const LinkResult result = take(i, ReplyData(link.port)); result != kDone) {
      return result;
    }
    ReportAt(i, step, progress);
  }
  return kDone;
}

// Takes each byte read for a verify: without a record of the differences the first one ends
// the read; with one, every difference is counted and the first ones kept.
// Whether a byte is the image's to compare or write: every one without a list of those held.
bool Holds(const std::vector<bool>* held, std::int32_t index) {
  return held == nullptr || std::size_t(index) >= held->size() || (*held)[std::size_t(index)];
}

struct Comparison {
  std::span<const std::uint8_t> image;
  Differences* found;
  const std::vector<bool>* held = nullptr;

  LinkResult operator()(std::int32_t index, std::uint8_t data) const {
    const std::uint8_t expected = ImageByte(image, index);
    if (data == expected || !Holds(held, index)) {
      return kDone;
    }
    if (found == nullptr) {
      return kDifferenceFound;
    }
    ++found->count;
    if (found->listed.size() < found->limit) {
      found->listed.push_back({index, expected, data});
    }
    return kDone;
  }
};

bool PageIsBlank(std::span<const std::uint8_t> image, std::int32_t firstByte,
                 std::int32_t pageBytes) {
  for (std::int32_t i = 0; i < pageBytes; ++i) {
    if (ImageByte(image, firstByte + i) != 0xFF) {
      return false;
    }
  }
  return true;
}

}  // namespace

LinkResult ReadFlashMemory(ProgrammerLink& link, FlashAddressing addressing,
                           std::span<std::uint8_t> buffer, std::int32_t n, std::int32_t step,
                           const Progress& progress) {
  return ReadFlashBytes(link, addressing, n, step, progress,
                        [buffer](std::int32_t index, std::uint8_t data) {
                          Store(buffer, index, data);
                          return kDone;
                        });
}

LinkResult VerifyFlashMemory(ProgrammerLink& link, FlashAddressing addressing,
                             std::span<const std::uint8_t> image, std::int32_t n, std::int32_t step,
                             const Progress& progress, Differences* found) {
  const LinkResult result =
      ReadFlashBytes(link, addressing, n, step, progress, Comparison{image, found});
  return result == kDone && found != nullptr && found->count > 0 ? kDifferenceFound : result;
}

LinkResult VerifyEepromMemory(ProgrammerLink& link, std::span<const std::uint8_t> image,
                              std::int32_t n, std::int32_t step, const Progress& progress,
                              Differences* found) {
  return VerifyEepromMemory(link, image, n, step, progress, found, nullptr);
}

LinkResult VerifyEepromMemory(ProgrammerLink& link, std::span<const std::uint8_t> image,
                              std::int32_t n, std::int32_t step, const Progress& progress,
                              Differences* found, const std::vector<bool>* held) {
  const LinkResult result =
      ReadEepromBytes(link, n, step, progress, Comparison{image, found, held});
  return result == kDone && found != nullptr && found->count > 0 ? kDifferenceFound : result;
}

LinkResult ReadEepromMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer, std::int32_t n,
                            std::int32_t step, const Progress& progress) {
  return ReadEepromBytes(link, n, step, progress, [buffer](std::int32_t index, std::uint8_t data) {
    Store(buffer, index, data);
    return kDone;
  });
}

namespace {

// The byte-wise chips program each byte as it arrives; a blank page costs nothing, and neither
// does a blank byte, which the erase before has already left so.
LinkResult WriteFlashBytes(ProgrammerLink& link, const DeviceEntry& chip,
                           std::span<const std::uint8_t> image, std::int32_t words,
                           std::int32_t pageWords, const Progress& progress) {
  for (std::int32_t page = 0; page < words; page += pageWords) {
    if (PageIsBlank(image, 2 * page, 2 * pageWords)) {
      continue;
    }
    for (std::int32_t w = page; w < std::min(words, page + pageWords); ++w) {
      for (const bool high : {false, true}) {
        const std::uint8_t data = ImageByte(image, 2 * w + (high ? 1 : 0));
        if (data == 0xFF) {
          continue;
        }
        if (!SendInstruction(link.port, instruction::WriteFlashByte(high, w, data)) ||
            WaitReady(link, chip.programming, chip.programming.writeTimes.flashUs,
                      ReadyPause::None) != kDone) {
          return kTransferFailed;
        }
      }
    }
    if (progress) {
      progress();
    }
  }
  return kDone;
}

LinkResult WriteFlashPages(ProgrammerLink& link, const DeviceEntry& chip,
                           std::span<const std::uint8_t> image, std::int32_t words,
                           std::int32_t pageWords, const Progress& progress) {
  ExtendedAddress extended(chip.programming.flashAddressing);
  std::int32_t w = 0;
  while (w < words) {
    if (w % pageWords == 0 && PageIsBlank(image, 2 * w, 2 * pageWords)) {
      w += pageWords;
      continue;
    }
    // The bank goes ahead of the page's loads, while the chip is ready, for its commit.
    if (!extended.Reach(link.port, w)) {
      return kTransferFailed;
    }
    const std::int32_t offset = w % pageWords;
    if (!SendInstruction(link.port,
                         instruction::LoadFlashPage(false, offset, ImageByte(image, 2 * w))) ||
        !SendInstruction(link.port,
                         instruction::LoadFlashPage(true, offset, ImageByte(image, 2 * w + 1)))) {
      return kTransferFailed;
    }
    if ((w + 1) % pageWords == 0) {
      // The commit carries the address of the page's last word; the chip takes the page from it.
      if (!SendInstruction(link.port, instruction::WriteFlashPage(w))) {
        return kTransferFailed;
      }
      if (progress) {
        progress();
      }
      // A page still busy after the chip's longest time has not been written as it should.
      if (WaitReady(link, chip.programming, chip.programming.writeTimes.flashUs) != kDone) {
        return kTransferFailed;
      }
    }
    ++w;
  }
  return kDone;
}

// One EEPROM byte written and waited for: sent back to back, the next frame would arrive
// while this byte is still being programmed.
bool WriteEepromByte(ProgrammerLink& link, const ChipProgramming& programming, std::int32_t address,
                     std::uint8_t data) {
  if (!SendInstruction(link.port, instruction::WriteEeprom(address, data))) {
    return false;
  }
  if (programming.busyPoll) {
    return WaitReady(link, programming, programming.writeTimes.eepromUs, ReadyPause::None) == kDone;
  }
  link.clock.Sleep(EepromByteWaitMs(programming.writeTimes.eepromUs));
  return true;
}

}  // namespace

int EepromByteWaitMs(std::int32_t writeUs) {
  const bool fixedPauseFits = std::int64_t(kEepromByteWriteMs) * 1000 >= writeUs &&
                              kEepromByteWriteMs <= WaitWithMarginMs(writeUs);
  return fixedPauseFits ? kEepromByteWriteMs : WaitWithMarginMs(writeUs);
}

LinkResult WriteFlashMemory(ProgrammerLink& link, const DeviceEntry& chip,
                            std::span<const std::uint8_t> image, std::int32_t n,
                            std::int32_t pageWords, const Progress& progress) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  if (pageWords <= 0) {
    return kTransferFailed;
  }
  const std::int32_t words = WordCount(n);
  return chip.programming.flashWriting == FlashWriting::ByteWise
             ? WriteFlashBytes(link, chip, image, words, pageWords, progress)
             : WriteFlashPages(link, chip, image, words, pageWords, progress);
}

LinkResult WriteEepromMemory(ProgrammerLink& link, const DeviceEntry& chip,
                             std::span<const std::uint8_t> image, std::int32_t n, std::int32_t step,
                             const Progress& progress) {
  return WriteEepromMemory(link, chip, image, n, step, progress, nullptr);
}

LinkResult WriteEepromMemory(ProgrammerLink& link, const DeviceEntry& chip,
                             std::span<const std::uint8_t> image, std::int32_t n, std::int32_t step,
                             const Progress& progress, const std::vector<bool>* held) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    if (!Holds(held, i)) {
      ReportAt(i, step, progress);
      continue;
    }
    if (!ReadEepromByte(link.port, i)) {
      return kTransferFailed;
    }
    // A byte that already holds its value costs one frame instead of a write and its wait,
    // and spares the cell a write cycle.
    const std::uint8_t data = ImageByte(image, i);
    if (ReplyData(link.port) != data && !WriteEepromByte(link, chip.programming, i, data)) {
      return kTransferFailed;
    }
    ReportAt(i, step, progress);
  }
  return kDone;
}

}  // namespace quintarel
