// SPDX-License-Identifier: MIT
#pragma once

#include "ru/RussianEdition.h"
#include "tests/ui/FormFixture.h"

namespace quintarel {

// A fresh Russian main window on the emulated programmer with the given chip (none for null).
struct RussianForm : EmulatedForm {
  explicit RussianForm(const char* chip = "ATMega8") : EmulatedForm(chip, RussianEdition()) {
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
};

}  // namespace quintarel
