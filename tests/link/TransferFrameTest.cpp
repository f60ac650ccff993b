// SPDX-License-Identifier: MIT
#include <functional>

#include "link/ProgrammerCommands.h"
#include "link/ProgrammerPort.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

using Frame = FrameBuffer;

// A chip in programming mode shifts out the last byte of the previous frame, then echoes the
// first two of this one; a programmer without a chip answers 0xFF for every byte of an
// instruction and echoes its own commands.
TEST(TransferFrame, SucceedsExactlyWhenAFullEchoedReplyCameBack) {
  const struct {
    const char* name;
    const char* chip;
    std::size_t n;
    std::function<void(EmulatorFaults&)> fault;
    bool success;
    Frame after;
    TransferFailure failure;
  } cases[] = {
      {"instruction echoed by the chip",
       "ATMega88",
       4,
       [](EmulatorFaults&) {},
       true,
       {0x00, 0x30, 0x00, 0x93},
       TransferFailure::None},
      {"instruction without a chip: no echo",
       nullptr,
       4,
       [](EmulatorFaults&) {},
       false,
       {0xFF, 0xFF, 0xFF, 0xFF},
       TransferFailure::NoEcho},
      {"command reads only two back",
       nullptr,
       2,
       [](EmulatorFaults&) {},
       true,
       {0xEE, 0x05, 0x01, 0x00},
       TransferFailure::None},
      {"short reply keeps what arrived",
       "ATMega88",
       4,
       [](EmulatorFaults& e) { e.shortReplyAtFrame = 2; },
       false,
       {0x00, 0x30, 0x00, 0x00},
       TransferFailure::Short},
      {"no reply",
       "ATMega88",
       4,
       [](EmulatorFaults& e) { e.noReplyAtFrame = 2; },
       false,
       {0x30, 0x00, 0x01, 0x00},
       TransferFailure::NoReply},
      {"unplugged",
       "ATMega88",
       4,
       [](EmulatorFaults& e) { e.unplugAtFrame = 2; },
       false,
       {0x30, 0x00, 0x01, 0x00},
       TransferFailure::Vanished},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f(c.chip);
    f.OpenPort();
    if (c.chip != nullptr) {
      ASSERT_EQ(ResetAndSync(f.link), kInSync);
      f.programmer.Log().Clear();
    }
    c.fault(f.programmer.Faults());
    // The programmer's own commands are two bytes; the rest is an instruction.
    const Frame frame = c.n == 2 ? Frame{0xEE, 0x05, 0x01, 0x00} : Frame{0x30, 0x00, 0x01, 0x00};

    EXPECT_EQ(f.link.port.Transfer(frame, c.n), c.success);
    EXPECT_EQ(f.link.port.Reply(), c.after);
    EXPECT_EQ(f.link.port.LastFailure(), c.failure);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0].size(), c.n);
  }
}

// The signature reads echo alike, so the copy of a reply sent twice would pass for the next
// one's reply: the frame after it is refused unsent, and the one after that is answered right.
TEST(TransferFrame, InputWaitingBeforeAFrameFailsItUnsentAndIsDiscarded) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  ASSERT_EQ(ResetAndSync(f.link), kInSync);
  f.programmer.Log().Clear();
  f.programmer.Faults().repeatedReplyAtFrame = 2;

  ASSERT_TRUE(f.link.port.Transfer(Frame{0x30, 0x00, 0x00, 0x00}, 4));
  EXPECT_EQ(f.link.port.Reply()[3], 0x1E);
  EXPECT_FALSE(f.link.port.Transfer(Frame{0x30, 0x00, 0x01, 0x00}, 4));
  EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::StrayInput);
  EXPECT_EQ(f.SentFrames().size(), 1u);
  ASSERT_TRUE(f.link.port.Transfer(Frame{0x30, 0x00, 0x01, 0x00}, 4));
  EXPECT_EQ(f.link.port.Reply()[3], 0x93);
}

// A memory read puts only its first three bytes: the fourth goes out as the last reply left it.
TEST(TransferFrame, LeadingBytesReplaceOnlyTheStartOfTheBuffer) {
  LinkFixture f("ATMega88");
  f.OpenPort();
  ASSERT_EQ(ResetAndSync(f.link), kInSync);
  ASSERT_TRUE(f.link.port.Transfer(Frame{0x30, 0x00, 0x00, 0x00}, 4));
  ASSERT_EQ(f.link.port.Reply()[3], 0x1E);
  f.programmer.Log().Clear();

  const std::uint8_t readNext[] = {0x30, 0x00, 0x01};
  ASSERT_TRUE(f.link.port.Transfer(readNext, 4));
  const std::uint8_t tooLong[] = {0x30, 0x00, 0x02, 0x00, 0x00};
  EXPECT_FALSE(f.link.port.Transfer(tooLong, 4));
  EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::NoPort);
  EXPECT_EQ(f.SentFrames(), (std::vector<Bytes>{{0x30, 0x00, 0x01, 0x1E}}));
}

TEST(TransferFrame, WithoutAPortNothingIsSentAndEverythingFails) {
  LinkFixture f("ATMega88");
  EXPECT_FALSE(f.link.port.Transfer(Frame{0x30, 0x00, 0x00, 0x00}, 4));
  f.link.port.SetBreak();
  f.link.port.ClearBreak();
  f.link.port.Close();
  EXPECT_EQ(SendSckCommand(f.link, 2), kTransferFailed);
  EXPECT_TRUE(f.programmer.Log().Events().empty());
}

TEST(ProgrammerCommands, SendTwoBytesAndReachTheProgrammer) {
  LinkFixture f(nullptr);
  f.OpenPort();
  EXPECT_EQ(SendSckCommand(f.link, 50), kDone);
  EXPECT_EQ(SendVoltageCommand(f.link, 0), kDone);
  EXPECT_EQ(f.programmer.SckValue(), 50);
  EXPECT_EQ(f.programmer.VoltageValue(), 0);
  EXPECT_EQ(f.Script(), (Lines{"EE 32", "EF 00"}));

  f.programmer.Faults().shortReplyAtFrame = 3;
  EXPECT_EQ(SendSckCommand(f.link, 2), kTransferFailed);
}

}  // namespace
}  // namespace quintarel
