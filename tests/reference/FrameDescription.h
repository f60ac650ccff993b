// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/reference/PartDatabase.h"
#include "tests/reference/PartPattern.h"

namespace quintarel {

// One instruction of a part, as a frame may turn out to be.
struct PartInstruction {
  std::string name;  // "pgm_enable", or a memory's: "flash loadpage_lo", "lock write"
  const PartPattern* pattern;
};

// Every instruction of the part that accepts the frame: the part's own, then each memory's.
std::vector<PartInstruction> InstructionsAccepting(const Part& part, const Frame& frame);

// The instruction a frame is, by name: "flash writepage", "pgm_enable"; several joined by
// " or " should the part's instructions overlap; "undefined" when none accepts it.
std::string DescribeFrame(const Part& part, const Frame& frame);

// "AC A0 00 E2" and "0x1FF", for messages.
std::string FrameText(const Frame& frame);
std::string Hex(std::uint32_t value);

}  // namespace quintarel
