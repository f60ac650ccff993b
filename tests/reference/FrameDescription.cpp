// SPDX-License-Identifier: MIT
#include "tests/reference/FrameDescription.h"

#include <cstdio>

namespace quintarel {

std::vector<PartInstruction> InstructionsAccepting(const Part& part, const Frame& frame) {
  std::vector<PartInstruction> found;
  for (const auto& [name, pattern] : part.instructions) {
    if (pattern.Accepts(frame)) {
      found.push_back({name, &pattern});
    }
  }
  for (const PartMemory& memory : part.memories) {
    for (const auto& [name, pattern] : memory.instructions) {
      if (pattern.Accepts(frame)) {
        found.push_back({memory.name + " " + name, &pattern});
      }
    }
  }
  return found;
}

std::string DescribeFrame(const Part& part, const Frame& frame) {
  std::string description;
  for (const PartInstruction& instruction : InstructionsAccepting(part, frame)) {
    description += (description.empty() ? "" : " or ") + instruction.name;
  }
  return description.empty() ? "undefined" : description;
}

std::string FrameText(const Frame& frame) {
  char text[12];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X", frame[0], frame[1], frame[2], frame[3]);
  return text;
}

std::string Hex(std::uint32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace quintarel
