// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "tests/reference/PartDatabase.h"
#include "tests/reference/PartPattern.h"

namespace quintarel {

// What a run of frames does to a chip as the reference reads them: the addresses and data
// come from the reference's own patterns, not from ours.
struct ReplayedRun {
  // Frames that are no instruction of the part, or as much one as another.
  std::vector<std::string> unclear;
  bool erased = false;
  std::map<std::string, std::uint8_t> configWritten;  // by memory: the data of its last write
  std::vector<std::string> configRead;                // memories, in order
  std::map<std::uint32_t, std::uint8_t> flash;        // by byte address: what was programmed
  std::vector<std::uint32_t> flashRead;               // byte addresses, in order
  std::map<std::uint32_t, std::uint8_t> eeprom;
  std::vector<std::uint32_t> eepromRead;
};

ReplayedRun ReplayFrames(const Part& part, std::span<const Frame> frames);

}  // namespace quintarel
