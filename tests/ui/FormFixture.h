// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedProgrammer.h"
#include "emulator/VirtualClock.h"
#include "ui/Mainform.h"
#include "ui/RecordingDialogs.h"

namespace quintarel {

// A fresh main window on the emulated programmer with a chip attached, and recorded dialogs.
class FormFixture : public ::testing::Test {
 protected:
  FormFixture() : FormFixture("ATMega8") {}
  // device: the chip on the emulated programmer.
  explicit FormFixture(const char* device) : programmer{clock, FindDeviceByName(device)} {}

  // Shown and active, for the tests that move the focus or type.
  void ShowActive() {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  VirtualClock clock;
  EmulatedProgrammer programmer;
  RecordingDialogs dialogs;
  TForm1 form{{dialogs, programmer, clock, EnglishEdition()}};
};

}  // namespace quintarel
