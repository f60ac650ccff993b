// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "emulator/EmulatedProgrammer.h"

namespace quintarel {

using Script = std::vector<std::string>;

inline bool IsPause(const std::string& line) {
  return line.starts_with("pause");
}

inline bool IsBusyPoll(const std::string& line) {
  return line == "F0 00 00 00";
}

// What went over the line, in order, without the reply bytes and without the lines that skip
// names.
inline Script WireScript(EmulatedProgrammer& programmer,
                         bool (*skip)(const std::string&) = nullptr) {
  Script lines;
  for (const std::string& logged : programmer.Log().Lines()) {
    std::string line = logged.substr(0, logged.find(" -> "));
    if (skip == nullptr || !skip(line)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

// What went over the line since the last look, as WireScript says it; the log starts afresh.
inline Script TakeWireScript(EmulatedProgrammer& programmer,
                             bool (*skip)(const std::string&) = nullptr) {
  Script lines = WireScript(programmer, skip);
  programmer.Log().Clear();
  return lines;
}

inline Script Joined(std::initializer_list<Script> parts) {
  Script lines;
  for (const Script& part : parts) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

}  // namespace quintarel
