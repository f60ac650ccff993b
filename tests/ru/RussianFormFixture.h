// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "ru/RussianEdition.h"
#include "ui/Mainform.h"
#include "ui/RecordingDialogs.h"

namespace quintarel {

// A fresh Russian main window on the emulated programmer with the given chip (none for null).
struct RussianForm {
  explicit RussianForm(const char* chip = "ATMega8")
      : programmer(clock, chip != nullptr ? FindDeviceByName(chip) : nullptr),
        form({dialogs, programmer, clock, RussianEdition()}) {
    // The edition starts at the 1 MHz SCK, which a chip on its factory 1 MHz clock cannot
    // follow: these run on their internal 8 MHz RC instead.
    if (EmulatedChip* attached = programmer.Chip()) {
      const std::string_view name = attached->Device().name;
      if (name == "ATMega8") {
        attached->lowFuse = 0xE4;
      } else if (name == "ATMega88") {
        attached->lowFuse = 0xE2;
      }
    }
  }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  RecordingDialogs dialogs;
  TForm1 form;
};

}  // namespace quintarel
