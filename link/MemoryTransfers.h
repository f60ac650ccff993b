// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// Called at the progress points of the memory loops; the window adds 1 to its bar.
using Progress = std::function<void()>;

// Every loop enters programming mode itself (kNoAnswer, with nothing else sent, when the chip
// does not answer), walks n bytes
// ((n + 1) / 2 words for flash, low byte first) and stops at the first failed transfer with
// kTransferFailed, keeping what it already stored. Progress runs where the index (word or
// byte) is a multiple of step. An index beyond the buffer is still transferred: a read is not
// stored and a write or verify takes 0xFF, the fill of every image. On chips with
// FlashAddressing::ExtendedByte the flash loops send Load Extended Address before the first
// word they read or page they write after their Programming Enable, and again at each word in
// another 64K-word bank; on every other chip they never send it.

// Reads flash into buffer. kDone or kTransferFailed.
[[nodiscard]] LinkResult ReadFlashMemory(ProgrammerLink& link, FlashAddressing addressing,
                                         std::span<std::uint8_t> buffer, std::int32_t n,
                                         std::int32_t step, const Progress& progress);
[[nodiscard]] LinkResult ReadEepromMemory(ProgrammerLink& link, std::span<std::uint8_t> buffer,
                                          std::int32_t n, std::int32_t step,
                                          const Progress& progress);

// Writes flash as the chip takes it: page by page (pageWords words a page), or on the byte-wise
// chips byte by byte, skipping what is 0xFF, each waited for as the chip needs. Pages that are
// 0xFF throughout are skipped; progress runs once per page written. n should be whole pages
// (see FlashWriteLength). kDone or kTransferFailed, also when the chip stayed busy; also
// kTransferFailed, with nothing sent, without a page size.
[[nodiscard]] LinkResult WriteFlashMemory(ProgrammerLink& link, const DeviceEntry& chip,
                                          std::span<const std::uint8_t> image, std::int32_t n,
                                          std::int32_t pageWords, const Progress& progress);
// Writes the EEPROM bytes that differ: each byte is read first and left alone when it already
// holds the image's value; one that differs is written and waited for, polled on chips with
// the busy poll, waited out for the chip's time elsewhere. kDone or kTransferFailed, also when
// the chip stayed busy.
[[nodiscard]] LinkResult WriteEepromMemory(ProgrammerLink& link, const DeviceEntry& chip,
                                           std::span<const std::uint8_t> image, std::int32_t n,
                                           std::int32_t step, const Progress& progress);
// The same where held says which bytes are the image's: the others are neither read nor
// written, and stay as the chip holds them.
[[nodiscard]] LinkResult WriteEepromMemory(ProgrammerLink& link, const DeviceEntry& chip,
                                           std::span<const std::uint8_t> image, std::int32_t n,
                                           std::int32_t step, const Progress& progress,
                                           const std::vector<bool>* held);

// One place where the chip does not hold the image.
struct Difference {
  std::int32_t address;
  std::uint8_t file;
  std::uint8_t chip;
  friend bool operator==(const Difference&, const Difference&) = default;
};

// What a verify found: every difference counted, the first ones kept in address order.
struct Differences {
  std::vector<Difference> listed;
  std::int32_t count = 0;
  std::size_t limit = 1000;  // how many are kept
};

// Compare the memory with image. Without found, the first difference ends the verify with
// kDifferenceFound and progress runs only for matched indices; with it, the verify reads on to
// the end, so as to count them all, with progress for every index. A verify that finds no
// difference sends the same frames either way. kDone, kDifferenceFound, kNoAnswer or
// kTransferFailed.
[[nodiscard]] LinkResult VerifyFlashMemory(ProgrammerLink& link, FlashAddressing addressing,
                                           std::span<const std::uint8_t> image, std::int32_t n,
                                           std::int32_t step, const Progress& progress,
                                           Differences* found = nullptr);
[[nodiscard]] LinkResult VerifyEepromMemory(ProgrammerLink& link,
                                            std::span<const std::uint8_t> image, std::int32_t n,
                                            std::int32_t step, const Progress& progress,
                                            Differences* found = nullptr);
// The same where held says which bytes are the image's: the others are read but not compared.
[[nodiscard]] LinkResult VerifyEepromMemory(ProgrammerLink& link,
                                            std::span<const std::uint8_t> image, std::int32_t n,
                                            std::int32_t step, const Progress& progress,
                                            Differences* found, const std::vector<bool>* held);

// The pause after an EEPROM byte on chips without the busy poll whose own time it meets.
inline constexpr int kEepromByteWriteMs = 9;

// How long an EEPROM byte is waited out on a chip without the busy poll: the fixed pause where
// it already meets the chip's time with its margin, else the chip's own time with it.
int EepromByteWaitMs(std::int32_t writeUs);

}  // namespace quintarel
