// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "bench/operations/TimedStandIn.h"
#include "devices/DeviceTable.h"

namespace quintarel {

// What an operation cannot do without: its frames, and the pauses the chip's facts call for at
// their nominal length. With the time its frames spend on the line, the least time it can take.
struct Needs {
  std::int64_t frames = 0;
  std::chrono::microseconds pauses{};

  Needs& operator+=(const Needs& more) {
    frames += more.frames;
    pauses += more.pauses;
    return *this;
  }
};

// Every operation's entry: the RESET pulse, the wait after it, and Programming Enable.
Needs EntryNeeds();
// n bytes read or verified, flash or EEPROM alike: a frame a byte.
Needs ReadNeeds(std::int32_t n);
// The pages of image that are not blank: each loaded a word at a time, then written; on a chip
// without the busy poll each page's time is waited out.
Needs FlashWriteNeeds(const DeviceEntry& chip, std::span<const std::uint8_t> image);
// Each byte read; those that differ from what the chip held written, and on a chip without the
// busy poll each one's time waited out.
Needs EepromWriteNeeds(const DeviceEntry& chip, std::span<const std::uint8_t> image,
                       std::span<const std::uint8_t> held);
// What the busy polls the stand-in answered add: a frame each, and the routine's pause after
// each that read busy, and after a first poll that found a page already written.
Needs PollNeeds(const StandInCounts& polls);

}  // namespace quintarel
