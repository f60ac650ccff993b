// SPDX-License-Identifier: MIT
#include "tests/OpenFailureSaid.h"
#include "tests/emulator/EmulatorFixture.h"

namespace quintarel {
namespace {

using std::chrono::milliseconds;

const Bytes kEnable{0xAC, 0x53, 0x00, 0x00};
const Bytes kReadSignature0{0x30, 0x00, 0x00, 0x00};

TEST(Programmer, AnswersEveryFrameWithAsManyBytes) {
  EmulatorFixture emulator("ATMega8");
  for (std::size_t n : {1, 2, 3, 4, 5}) {
    EXPECT_EQ(emulator.Frame(Bytes(n, 0x11)).size(), n);
  }
}

TEST(Programmer, WithoutAChipEveryReplyByteIsFF) {
  EmulatorFixture emulator(nullptr);
  EXPECT_EQ(emulator.programmer.Chip(), nullptr);
  EXPECT_EQ(emulator.Enter(), Bytes(4, 0xFF));
  EXPECT_EQ(emulator.Frame(kReadSignature0), Bytes(4, 0xFF));
}

TEST(Programmer, KeepsItsSettingsAndTheChipAcrossOpenings) {
  EmulatorFixture emulator("ATMega8");
  emulator.Frame({0xEE, 0x0A});
  emulator.Frame({0xEF, 0x01});
  emulator.Enter();
  emulator.Frame({0xC0, 0x00, 0x07, 0x5A});
  emulator.clock.Sleep(9);
  const std::optional<LineInstance> instance = emulator.line->Instance();
  emulator.line.reset();
  EXPECT_FALSE(emulator.programmer.LineOpen());

  OpenFailure reason;
  emulator.line = emulator.programmer.Open("sim", reason);
  ASSERT_NE(emulator.line, nullptr) << reason;
  EXPECT_TRUE(emulator.programmer.LineOpen());
  EXPECT_EQ(emulator.line->Instance(), instance) << "the same plugging-in";
  EXPECT_EQ(emulator.programmer.SckValue(), 0x0A);
  EXPECT_EQ(emulator.programmer.VoltageValue(), 0x01);
  emulator.Enter();
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x07, 0x00}), 0x5A);
}

// A programmer powered up anew has forgotten its settings; the chip keeps its memories.
TEST(Programmer, ReplugIsANewLineInstanceWithoutTheSettings) {
  EmulatorFixture emulator("ATMega8");
  emulator.Frame({0xEE, 0x0A});
  emulator.Frame({0xEF, 0x01});
  emulator.Enter();
  emulator.Frame({0xC0, 0x00, 0x07, 0x5A});
  emulator.clock.Sleep(9);
  const std::optional<LineInstance> before = emulator.line->Instance();

  emulator.programmer.Replug();
  EXPECT_TRUE(emulator.line->Vanished()) << "the line held across it is dead";
  EXPECT_EQ(emulator.Frame({0xEE, 0x02}).size(), 0u);
  emulator.line.reset();
  OpenFailure reason;
  emulator.line = emulator.programmer.Open("sim", reason);
  ASSERT_NE(emulator.line, nullptr) << reason;
  EXPECT_NE(emulator.line->Instance(), before);
  EXPECT_FALSE(emulator.programmer.SckValue().has_value());
  EXPECT_FALSE(emulator.programmer.VoltageValue().has_value());
  emulator.Enter();
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x07, 0x00}), 0x5A);
}

TEST(Programmer, PrivateCommandsDoNotReachTheChip) {
  EmulatorFixture emulator("ATMega8");
  EXPECT_FALSE(emulator.programmer.SckValue().has_value());
  emulator.Enter();
  EXPECT_EQ(emulator.Frame({0xEE, 0x32}).size(), 2u);
  EXPECT_EQ(emulator.programmer.SckValue(), 0x32);
  EXPECT_EQ(emulator.Frame(kReadSignature0), (Bytes{0x00, 0x30, 0x00, 0x1E}))
      << "the chip saw no byte of the command";
}

TEST(ProgrammerFaults, OpeningRefused) {
  const struct {
    const char* fault;
    void (*inject)(EmulatedProgrammer&, std::unique_ptr<SerialLine>&);
    const char* reason;
  } cases[] = {
      {"no port", [](EmulatedProgrammer& p, auto&) { p.Faults().noPort = true; }, "no such device"},
      {"held elsewhere", [](EmulatedProgrammer& p, auto&) { p.Faults().portHeld = true; },
       "held by another program"},
      {"already open",
       [](EmulatedProgrammer& p, auto& line) {
         OpenFailure ignored;
         line = p.Open("sim", ignored);
       },
       "held by another program"},
  };
  for (const auto& c : cases) {
    VirtualClock clock;
    EmulatedProgrammer programmer(clock, FindDeviceByName("ATMega8"));
    std::unique_ptr<SerialLine> first;
    c.inject(programmer, first);
    OpenFailure reason;
    EXPECT_EQ(programmer.Open("sim", reason), nullptr) << c.fault;
    EXPECT_EQ(Said(reason), c.reason) << c.fault;
    EXPECT_EQ(programmer.Log().Lines().back(), "open refused") << c.fault;
  }
}

TEST(ProgrammerFaults, ShortAndMissingReplyHitOnlyTheirFrame) {
  EmulatorFixture emulator("ATMega8");
  emulator.programmer.Faults().shortReplyAtFrame = 2;
  emulator.programmer.Faults().noReplyAtFrame = 3;
  emulator.line->ClearBreak();
  EXPECT_EQ(emulator.Frame(kEnable).size(), 4u);
  EXPECT_EQ(emulator.Frame(kEnable).size(), 3u);
  EXPECT_EQ(emulator.Frame(kEnable).size(), 0u);
  EXPECT_EQ(emulator.Frame(kEnable).size(), 4u);
  EXPECT_EQ(emulator.programmer.Log().Lines()[4], "AC 53 00 00 -> nothing");
}

// Nothing takes more than a frame asks for, so the copy waits whole on the line until it is read
// or discarded.
TEST(ProgrammerFaults, RepeatedReplyWaitsOnTheLine) {
  EmulatorFixture emulator("ATMega8");
  emulator.programmer.Faults().repeatedReplyAtFrame = 2;
  emulator.Enter();
  EXPECT_FALSE(emulator.line->InputWaiting());
  const Bytes reply = emulator.Frame(kReadSignature0);
  ASSERT_TRUE(emulator.line->InputWaiting());
  Bytes copy(4);
  EXPECT_EQ(emulator.line->Read(copy.data(), copy.size(), milliseconds(0)), 4u);
  EXPECT_EQ(copy, reply);
  EXPECT_FALSE(emulator.line->InputWaiting());

  emulator.Frame(kReadSignature0);
  EXPECT_FALSE(emulator.line->InputWaiting()) << "only that frame's reply";
}

TEST(ProgrammerFaults, UnplugEndsEveryReplyAndEveryOpening) {
  EmulatorFixture emulator("ATMega8");
  emulator.programmer.Faults().unplugAtFrame = 2;
  EXPECT_EQ(emulator.Frame({0xEE, 0x00}).size(), 2u);
  EXPECT_EQ(emulator.Frame({0xEE, 0x02}).size(), 0u);
  EXPECT_EQ(emulator.Frame({0xEE, 0x0A}).size(), 0u);
  EXPECT_EQ(emulator.programmer.SckValue(), 0x00) << "unplugged frames reach nothing";
  emulator.line.reset();
  OpenFailure reason;
  EXPECT_EQ(emulator.programmer.Open("sim", reason), nullptr);
  EXPECT_EQ(Said(reason), "no such device");
}

TEST(WireLog, RecordsEveryEventInOrderWithTheVirtualTime) {
  EmulatorFixture emulator("ATMega8");
  emulator.line->SetBreak();
  emulator.clock.Sleep(20);
  emulator.line->ClearBreak();
  emulator.clock.Sleep(30);
  emulator.Frame(kEnable);
  emulator.Frame({0xEE, 0x02});
  emulator.line.reset();
  OpenFailure reason;
  emulator.programmer.Faults().noPort = true;
  emulator.programmer.Open("sim", reason);

  const WireLog& log = emulator.programmer.Log();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"open", "break set", "pause 20", "break clear",
                                                   "pause 30", "AC 53 00 00 -> 00 AC 53 00",
                                                   "EE 02 -> EE 02", "close", "open refused"}));
  const std::vector<milliseconds> times{milliseconds(0),  milliseconds(0),  milliseconds(0),
                                        milliseconds(20), milliseconds(20), milliseconds(50),
                                        milliseconds(50), milliseconds(50), milliseconds(50)};
  ASSERT_EQ(log.Events().size(), times.size());
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_EQ(log.Events()[i].at, times[i]) << log.Lines()[i];
  }
  EXPECT_EQ(log.SentFrames(), (std::vector<Bytes>{kEnable, {0xEE, 0x02}}));
}

TEST(WireLog, SwitchedOffKeepsNothing) {
  EmulatorFixture emulator("ATMega8");
  emulator.programmer.SetLogging(false);
  emulator.Enter();
  emulator.clock.Sleep(5);
  emulator.line.reset();
  EXPECT_EQ(emulator.programmer.Log().Lines(), std::vector<std::string>{"open"});
}

TEST(WireLog, LineOutlivingTheProgrammerIsDead) {
  VirtualClock clock;
  std::unique_ptr<SerialLine> line;
  {
    EmulatedProgrammer programmer(clock, FindDeviceByName("ATMega8"));
    programmer.LogPausesOf(clock);
    OpenFailure reason;
    line = programmer.Open("sim", reason);
  }
  const std::uint8_t frame[] = {0xAC, 0x53, 0x00, 0x00};
  EXPECT_EQ(line->Write(frame, 4), 0u);
  clock.Sleep(1);  // the pause listener is gone with the programmer
}

}  // namespace
}  // namespace quintarel
