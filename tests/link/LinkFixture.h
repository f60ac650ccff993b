// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devices/ChipClock.h"
#include "devices/DeviceTable.h"
#include "emulator/EmulatedBoard.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "link/ProgrammerLink.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// The board a chip comes to us on: where its factory fuses select a crystal (the USB parts
// leave the factory so), the 16 MHz crystal its boards carry; else nothing.
inline EmulatedBoard FactoryBoard(const DeviceEntry* chip) {
  if (chip == nullptr) {
    return {};
  }
  const auto byte = [](std::string_view text) {
    return std::uint8_t(std::stoul(std::string(text), nullptr, 16));
  };
  const ClockSource source = ClockOf(*chip, byte(chip->lfDefault), byte(chip->hfDefault));
  return source.kind == ClockKind::Crystal ? EmulatedBoard{.crystalHz = 16'000'000}
                                           : EmulatedBoard{};
}

// The link on an emulated programmer whose wire log records frames, breaks and pauses on a
// virtual clock. device: a device table name, or null for a programmer without a chip.
class LinkFixture {
 public:
  explicit LinkFixture(const char* device)
      : entry(device != nullptr ? FindDeviceByName(device) : nullptr),
        programmer(clock, entry, FactoryBoard(entry)),
        link(programmer, clock) {
    programmer.LogPausesOf(clock);
  }

  // Opens the port as an operation would, and starts the log afterwards.
  void OpenPort() {
    OpenFailure reason;
    std::unique_ptr<SerialLine> line = programmer.Open("sim", reason);
    ASSERT_NE(line, nullptr) << reason;
    link.port.Adopt(std::move(line));
    programmer.Log().Clear();
  }

  EmulatedChip& Chip() { return *programmer.Chip(); }
  // The table entry of the attached chip, as the routines are given it.
  const DeviceEntry& Entry() const { return *entry; }
  const std::vector<WireEvent>& Events() { return programmer.Log().Events(); }

  // The log without reply bytes: what the link did, in order.
  Lines Script() {
    Lines lines = programmer.Log().Lines();
    for (std::string& line : lines) {
      line = line.substr(0, line.find(" -> "));
    }
    return lines;
  }

  std::vector<Bytes> SentFrames() { return programmer.Log().SentFrames(); }

  const DeviceEntry* entry;
  VirtualClock clock;
  EmulatedProgrammer programmer;
  ProgrammerLink link;
};

// One try of the entry sequence, as the log shows it.
inline Lines EntryTry() {
  return {"break set", "pause 20", "break clear", "pause 30", "AC 53 00 00"};
}

inline Lines Repeated(const Lines& part, int times) {
  Lines lines;
  for (int i = 0; i < times; ++i) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

inline Lines Concat(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

}  // namespace quintarel
