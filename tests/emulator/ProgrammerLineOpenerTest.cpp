// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "emulator/ProgrammerLineOpener.h"
#include "emulator/VirtualClock.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

// Stands for the tty opener: records the names it was asked for and opens none.
struct RecordingOpener : LineOpener {
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& reason) override {
    names.push_back(name);
    reason = OpenFailure(OpenFailure::Cause::NotSerialLine);
    return nullptr;
  }
  std::vector<std::string> names;
};

TEST(EmulatorPortName, SplitsDeviceBoardOptionsAndStateFile) {
  const struct {
    const char* name;
    bool isEmulator;
    const char* device;
    const char* boardOptions;
    const char* stateFile;
  } cases[] = {
      {"sim:ATMega8", true, "ATMega8", "", ""},
      {"sim:none", true, "none", "", ""},
      {"sim:ATTiny13:/tmp/chip.state", true, "ATTiny13", "", "/tmp/chip.state"},
      {"sim:ATMega328P,crystal=16MHz", true, "ATMega328P", "crystal=16MHz", ""},
      {"sim:ATMega8,clock=8MHz:chip.state", true, "ATMega8", "clock=8MHz", "chip.state"},
      {"sim:ATMega8:a,b.state", true, "ATMega8", "", "a,b.state"},
      {"sim:", true, "", "", ""},
      {"/dev/ttyACM0", false, "", "", ""},
      {"SIM:ATMega8", false, "", "", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseEmulatorPortName(c.name);
    ASSERT_EQ(parsed.has_value(), c.isEmulator) << c.name;
    if (parsed) {
      EXPECT_EQ(parsed->device, c.device) << c.name;
      EXPECT_EQ(parsed->boardOptions, c.boardOptions) << c.name;
      EXPECT_EQ(parsed->stateFile, c.stateFile) << c.name;
    }
  }
}

TEST(ProgrammerLineOpener, SimNamesOpenOneProgrammerOtherNamesGoToTheTtyOpener) {
  VirtualClock clock;
  RecordingOpener ttys;
  ProgrammerLineOpener opener(clock, ttys);
  OpenFailure reason;
  EXPECT_EQ(opener.Open("/dev/ttyACM0", reason), nullptr);
  EXPECT_EQ(Said(reason), "not a serial line");
  EXPECT_EQ(opener.Programmer(), nullptr);

  auto line = opener.Open("sim:ATMega8", reason);
  ASSERT_NE(line, nullptr) << reason;
  EmulatedProgrammer* programmer = opener.Programmer();
  ASSERT_NE(programmer, nullptr);
  EXPECT_EQ(programmer->Chip()->Device().name, "ATMega8");
  line.reset();
  line = opener.Open("sim:ATMega8", reason);
  EXPECT_NE(line, nullptr);
  EXPECT_EQ(opener.Programmer(), programmer) << "the same programmer at every opening";
  EXPECT_EQ(ttys.names, std::vector<std::string>{"/dev/ttyACM0"});
  EXPECT_TRUE(programmer->Log().Events().empty()) << "the programs keep no wire log";
}

TEST(ProgrammerLineOpener, SimNoneIsAProgrammerWithoutAChip) {
  VirtualClock clock;
  RecordingOpener ttys;
  ProgrammerLineOpener opener(clock, ttys);
  OpenFailure reason;
  EXPECT_NE(opener.Open("sim:none", reason), nullptr);
  EXPECT_EQ(opener.Programmer()->Chip(), nullptr);
}

TEST(ProgrammerLineOpener, UnknownOrChangedSimDeviceIsRefusedWithItsReason) {
  VirtualClock clock;
  RecordingOpener ttys;
  ProgrammerLineOpener opener(clock, ttys);
  OpenFailure reason;
  EXPECT_EQ(opener.Open("sim:atmega9", reason), nullptr);
  EXPECT_EQ(Said(reason), "no emulated device named \"atmega9\"");
  EXPECT_EQ(opener.Programmer(), nullptr);

  EXPECT_NE(opener.Open("sim:ATMega8", reason), nullptr);
  EXPECT_EQ(opener.Open("sim:ATTiny13", reason), nullptr);
  EXPECT_EQ(Said(reason), "the emulated programmer of this run is sim:ATMega8");
}

TEST(ProgrammerLineOpener, BoardOptionsReachTheChipAndBadOnesAreRefused) {
  VirtualClock clock;
  RecordingOpener ttys;
  {
    ProgrammerLineOpener opener(clock, ttys);
    OpenFailure reason;
    auto line = opener.Open("sim:ATMega328P,crystal=16MHz", reason);
    ASSERT_NE(line, nullptr) << reason;
    opener.Programmer()->Chip()->lowFuse = 0xFF;  // a crystal of 8 MHz or more
    line->SetBreak();
    line->ClearBreak();
    const std::uint8_t enable[] = {0xAC, 0x53, 0x00, 0x00};
    line->Write(enable, 4);
    std::uint8_t reply[4] = {};
    ASSERT_EQ(line->Read(reply, 4, std::chrono::milliseconds(100)), 4u);
    EXPECT_EQ(reply[2], 0x53) << "the chip runs on the board's crystal";
  }
  const struct {
    const char* name;
    const char* reason;
  } refusals[] = {
      {"sim:ATMega8,xtal=16MHz",
       "unknown board option \"xtal=16MHz\" (the options are crystal=FREQUENCY and "
       "clock=FREQUENCY)"},
      {"sim:ATMega8,crystal=16:chip.state",
       "\"16\" is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz"},
      {"sim:none,crystal=16MHz", "a programmer without a chip has no board options"},
  };
  for (const auto& c : refusals) {
    ProgrammerLineOpener opener(clock, ttys);
    OpenFailure reason;
    EXPECT_EQ(opener.Open(c.name, reason), nullptr) << c.name;
    EXPECT_EQ(Said(reason), c.reason) << c.name;
    EXPECT_EQ(opener.Programmer(), nullptr) << c.name;
  }
}

TEST(ProgrammerLineOpener, AStateFileThatCannotBeSavedIsReportedOnceNotAtEveryClose) {
  VirtualClock clock;
  RecordingOpener tty;
  ProgrammerLineOpener opener(clock, tty);
  const std::string name = "sim:ATMega8:/nonexistent-folder/chip.state";
  testing::internal::CaptureStderr();
  for (int operation = 0; operation < 3; ++operation) {
    OpenFailure reason;
    ASSERT_NE(opener.Open(name, reason), nullptr) << reason;
  }
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("emulated chip state not saved"), std::string::npos);
  EXPECT_EQ(reported.find("emulated chip state not saved"),
            reported.rfind("emulated chip state not saved"));
}

}  // namespace
}  // namespace quintarel
