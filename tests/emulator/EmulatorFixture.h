// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"

namespace quintarel {

using Bytes = std::vector<std::uint8_t>;

// One emulated programmer with a chip, one open line and raw frames on it.
class EmulatorFixture {
 public:
  explicit EmulatorFixture(const char* device, const EmulatedBoard& board = {})
      : programmer(clock, device ? FindDeviceByName(device) : nullptr, board) {
    programmer.LogPausesOf(clock);
    OpenFailure reason;
    line = programmer.Open("sim", reason);
  }

  // Sends the frame and returns what came back.
  Bytes Frame(const Bytes& sent) {
    line->Write(sent.data(), sent.size());
    Bytes reply(sent.size());
    reply.resize(line->Read(reply.data(), reply.size(), std::chrono::milliseconds(1000)));
    return reply;
  }
  std::uint8_t Data(const Bytes& sent) { return Frame(sent).at(3); }

  void PulseReset() {
    line->SetBreak();
    line->ClearBreak();
  }
  // A RESET pulse and Programming Enable: the chip takes instructions afterwards.
  Bytes Enter() {
    PulseReset();
    return Frame({0xAC, 0x53, 0x00, 0x00});
  }
  // Whether Programming Enable after a RESET pulse echoes, as it does once in sync.
  bool Syncs() { return Enter().at(2) == 0x53; }

  // Lets the chip's own time for one kind of write pass.
  void WaitOut(std::int32_t WriteTimes::*time) {
    clock.Advance(std::chrono::microseconds(Chip().Device().programming.writeTimes.*time));
  }

  // Whether the chip marked the last frame as an instruction it does not have.
  bool LastFrameUndefined() { return programmer.Log().Events().back().undefined; }

  EmulatedChip& Chip() { return *programmer.Chip(); }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  std::unique_ptr<SerialLine> line;
};

}  // namespace quintarel
