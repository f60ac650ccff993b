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
        form({dialogs, programmer, clock, RussianEdition()}) {}

  VirtualClock clock;
  EmulatedProgrammer programmer;
  RecordingDialogs dialogs;
  TForm1 form;
};

}  // namespace quintarel
