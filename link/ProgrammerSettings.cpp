// SPDX-License-Identifier: MIT
#include "link/ProgrammerSettings.h"

namespace quintarel {

void NoteSettingSent(ProgrammerSettings& settings, std::uint8_t command, std::uint8_t value,
                     const SerialLine& line) {
  if (command == kSckCommand) {
    settings.sck = value;
    settings.sckOwed = false;
  } else if (command == kVoltageCommand) {
    settings.voltage = value;
    settings.voltageOwed = false;
  }
  settings.sentOver = line.Instance();
}

void NoteLineOpened(ProgrammerSettings& settings, const SerialLine& line) {
  const std::optional<LineInstance> instance = line.Instance();
  if (instance && settings.sentOver && *instance == *settings.sentOver) {
    return;
  }
  settings.sckOwed = settings.sck.has_value();
  settings.voltageOwed = settings.voltage.has_value();
}

}  // namespace quintarel
