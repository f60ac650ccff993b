#include "link/MemoryTransfers.h"

#include "link/FrameExchange.h"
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
  return SendReadInstruction(port, high ? 0x28 : 0x20, HighByte(word), LowByte(word));
}

bool ReadEepromByte(ProgrammerPort& port, std::int32_t address) {
  return SendReadInstruction(port, 0xA0, HighByte(address), LowByte(address));
}

// Reads the first n bytes of flash word by word, low byte first, and hands each byte with its
// index to take; a result of take other than kDone ends the read with it. Progress comes after
// every step-th word.
template <typename Take>
int ReadFlashBytes(ProgrammerLink& link, std::int32_t n, std::int32_t step,
                   const Progress& progress, Take take) {
  ResetAndSync(link);
  const std::int32_t words = WordCount(n);
  for (std::int32_t w = 0; w < words; ++w) {
    for (const bool high : {false, true}) {
      if (!ReadFlashByte(link.port, high, w)) {
        return kTransferFailed;
      }
      if (const int result = take(2 * w + (high ? 1 : 0), ReplyData(link.port)); result != kDone) {
        return result;
      }
    }
    ReportAt(w, step, progress);
  }
  return kDone;
}

// The same for the first n bytes of EEPROM, progress after every step-th byte.
template <typename Take>
int ReadEepromBytes(ProgrammerLink& link, std::int32_t n, std::int32_t step,
                    const Progress& progress, Take take) {
  ResetAndSync(link);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!ReadEepromByte(link.port, i)) {
      return kTransferFailed;
    }
    if (const int result = take(i, ReplyData(link.port)); result != kDone) {
      return result;
    }
    ReportAt(i, step, progress);
  }
  return kDone;
}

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

int ReadFlashMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer, std::int32_t n,
                    std::int32_t step, const Progress& progress) {
  return ReadFlashBytes(link, n, step, progress, [buffer](std::int32_t index, std::uint8_t data) {
    Store(buffer, index, data);
    return kDone;
  });
}

int VerifyFlashMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                      std::int32_t step, const Progress& progress) {
  return ReadFlashBytes(link, n, step, progress, [image](std::int32_t index, std::uint8_t data) {
    return data == ImageByte(image, index) ? kDone : kDifferenceFound;
  });
}

int VerifyEepromMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                       std::int32_t step, const Progress& progress) {
  return ReadEepromBytes(link, n, step, progress, [image](std::int32_t index, std::uint8_t data) {
    return data == ImageByte(image, index) ? kDone : kDifferenceFound;
  });
}

int ReadEepromMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer, std::int32_t n,
                     std::int32_t step, const Progress& progress) {
  return ReadEepromBytes(link, n, step, progress, [buffer](std::int32_t index, std::uint8_t data) {
    Store(buffer, index, data);
    return kDone;
  });
}

int WriteFlashMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                     std::int32_t pageWords, const Progress& progress) {
  ResetAndSync(link);
  if (pageWords <= 0) {
    return kTransferFailed;
  }
  const std::int32_t words = WordCount(n);
  std::int32_t w = 0;
  while (w < words) {
    if (w % pageWords == 0 && PageIsBlank(image, 2 * w, 2 * pageWords)) {
      w += pageWords;
      continue;
    }
    const std::uint8_t offset = LowByte(w % pageWords);
    if (!SendInstruction(link.port, 0x40, 0x00, offset, ImageByte(image, 2 * w)) ||
        !SendInstruction(link.port, 0x48, 0x00, offset, ImageByte(image, 2 * w + 1))) {
      return kTransferFailed;
    }
    if ((w + 1) % pageWords == 0) {
      // The commit carries the address of the page's last word; the chip takes the page from it.
      if (!SendInstruction(link.port, 0x4C, HighByte(w), LowByte(w), 0x00)) {
        return kTransferFailed;
      }
      if (progress) {
        progress();
      }
      // A page still busy after the last poll does not stop the write.
      WaitReady(link);
    }
    ++w;
  }
  return kDone;
}

int WriteEepromMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                      std::int32_t step, const Progress& progress) {
  ResetAndSync(link);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!SendInstruction(link.port, 0xC0, HighByte(i), LowByte(i), ImageByte(image, i))) {
      return kTransferFailed;
    }
    // Sent back to back, the next byte would arrive while this one is still being programmed.
    link.clock.Sleep(kEepromByteWriteMs);
    ReportAt(i, step, progress);
  }
  return kDone;
}

}  // namespace quintarel
