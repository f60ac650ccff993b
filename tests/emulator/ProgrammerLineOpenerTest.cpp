#include <gtest/gtest.h>

#include "emulator/ProgrammerLineOpener.h"
#include "emulator/VirtualClock.h"

namespace quintarel {
namespace {

// Stands for the tty opener: records the names it was asked for and opens none.
struct RecordingOpener : LineOpener {
  std::unique_ptr<SerialLine> Open(const std::string& name, std::string& reason) override {
    names.push_back(name);
    reason = "not a tty";
    return nullptr;
  }
  std::vector<std::string> names;
};

TEST(EmulatorPortName, SplitsDeviceAndStateFile) {
  const struct {
    const char* name;
    bool isEmulator;
    const char* device;
    const char* stateFile;
  } cases[] = {
      {"sim:ATMega8", true, "ATMega8", ""},
      {"sim:none", true, "none", ""},
      {"sim:ATTiny13:/tmp/chip.state", true, "ATTiny13", "/tmp/chip.state"},
      {"sim:", true, "", ""},
      {"/dev/ttyACM0", false, "", ""},
      {"SIM:ATMega8", false, "", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseEmulatorPortName(c.name);
    ASSERT_EQ(parsed.has_value(), c.isEmulator) << c.name;
    if (parsed) {
      EXPECT_EQ(parsed->device, c.device) << c.name;
      EXPECT_EQ(parsed->stateFile, c.stateFile) << c.name;
    }
  }
}

TEST(ProgrammerLineOpener, SimNamesOpenOneProgrammerOtherNamesGoToTheTtyOpener) {
  VirtualClock clock;
  RecordingOpener ttys;
  ProgrammerLineOpener opener(clock, ttys);
  std::string reason;
  EXPECT_EQ(opener.Open("/dev/ttyACM0", reason), nullptr);
  EXPECT_EQ(reason, "not a tty");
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
  std::string reason;
  EXPECT_NE(opener.Open("sim:none", reason), nullptr);
  EXPECT_EQ(opener.Programmer()->Chip(), nullptr);
}

TEST(ProgrammerLineOpener, UnknownOrChangedSimDeviceIsRefusedWithItsReason) {
  VirtualClock clock;
  RecordingOpener ttys;
  ProgrammerLineOpener opener(clock, ttys);
  std::string reason;
  EXPECT_EQ(opener.Open("sim:atmega8", reason), nullptr);
  EXPECT_EQ(reason, "no emulated device named \"atmega8\"");
  EXPECT_EQ(opener.Programmer(), nullptr);

  EXPECT_NE(opener.Open("sim:ATMega8", reason), nullptr);
  EXPECT_EQ(opener.Open("sim:ATTiny13", reason), nullptr);
  EXPECT_EQ(reason, "the emulated programmer of this run is sim:ATMega8");
}

TEST(ProgrammerLineOpener, AStateFileThatCannotBeSavedIsReportedOnceNotAtEveryClose) {
  VirtualClock clock;
  RecordingOpener tty;
  ProgrammerLineOpener opener(clock, tty);
  const std::string name = "sim:ATMega8:/nonexistent-folder/chip.state";
  testing::internal::CaptureStderr();
  for (int operation = 0; operation < 3; ++operation) {
    std::string reason;
    ASSERT_NE(opener.Open(name, reason), nullptr) << reason;
  }
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("emulated chip state not saved"), std::string::npos);
  EXPECT_EQ(reported.find("emulated chip state not saved"),
            reported.rfind("emulated chip state not saved"));
}

}  // namespace
}  // namespace quintarel
