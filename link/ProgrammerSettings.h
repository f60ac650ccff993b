// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "link/SerialLine.h"

namespace quintarel {

// The programmer's own two-byte commands: EE value sets the SCK rate, EF value the target's
// supply voltage.
inline constexpr std::uint8_t kSckCommand = 0xEE;
inline constexpr std::uint8_t kVoltageCommand = 0xEF;

// The SCK and voltage values last answered by the programmer, and which of them it owes. A
// programmer forgets both at power-up, so a line opened on another plugging-in of the device
// than the one they were sent over owes every value sent so far; the link sends what is owed
// ahead of its next chip frame.
struct ProgrammerSettings {
  std::optional<std::uint8_t> sck;
  std::optional<std::uint8_t> voltage;
  std::optional<LineInstance> sentOver;  // where a value was last answered; none: not known
  bool sckOwed = false;
  bool voltageOwed = false;

  bool AnyOwed() const { return sckOwed || voltageOwed; }
};

// The command (kSckCommand or kVoltageCommand) with value was answered over line.
void NoteSettingSent(ProgrammerSettings& settings, std::uint8_t command, std::uint8_t value,
                     const SerialLine& line);

// The link opened line. A line whose instance is not known counts as a new plugging-in.
void NoteLineOpened(ProgrammerSettings& settings, const SerialLine& line);

}  // namespace quintarel
