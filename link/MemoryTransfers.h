#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"

namespace quintarel {

// Called at the progress points of the memory loops; the window adds 1 to its bar.
using Progress = std::function<void()>;

// Every loop enters programming mode itself (kNoAnswer, with nothing else sent, when the chip
// does not answer), walks n bytes
// ((n + 1) / 2 words for flash, low byte first) and stops at the first failed transfer with
// kTransferFailed, keeping what it already stored. Progress runs where the index (word or
// byte) is a multiple of step. An index beyond the buffer is still transferred: a read is not
// stored and a write or verify takes 0xFF, the fill of every image.

// Reads flash into buffer. kDone or kTransferFailed.
int ReadFlashMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer, std::int32_t n,
                    std::int32_t step, const Progress& progress);
int ReadEepromMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer, std::int32_t n,
                     std::int32_t step, const Progress& progress);

// Writes flash as the chip takes it: page by page (pageWords words a page), or on the byte-wise
// chips byte by byte, skipping what is 0xFF, each waited for as the chip needs. Pages that are
// 0xFF throughout are skipped; progress runs once per page written. n should be whole pages
// (see FlashWriteLength). kDone or kTransferFailed, also when the chip stayed busy; also
// kTransferFailed, with nothing sent, without a page size.
int WriteFlashMemory(ProgrammerLink& link, const DeviceEntry& chip,
                     std::span<const std::uint8_t> image, std::int32_t n, std::int32_t pageWords,
                     const Progress& progress);
// Writes every EEPROM byte, each waited for: polled on chips with the busy poll, waited out
// for the chip's time elsewhere. kDone or kTransferFailed, also when the chip stayed busy.
int WriteEepromMemory(ProgrammerLink& link, const DeviceEntry& chip,
                      std::span<const std::uint8_t> image, std::int32_t n, std::int32_t step,
                      const Progress& progress);

// Compare the memory with image, stopping at the first difference with kDifferenceFound;
// progress runs only for matched indices. kDone, kDifferenceFound or kTransferFailed.
int VerifyFlashMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                      std::int32_t step, const Progress& progress);
int VerifyEepromMemory(ProgrammerLink& link, std::span<const std::uint8_t> image, std::int32_t n,
                       std::int32_t step, const Progress& progress);

// The pause after an EEPROM byte on chips without the busy poll whose own time it meets.
inline constexpr int kEepromByteWriteMs = 9;

}  // namespace quintarel
