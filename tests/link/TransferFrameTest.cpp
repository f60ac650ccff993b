#include <functional>

#include "link/ProgrammerCommands.h"
#include "link/ProgrammerPort.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

using Frame = std::array<std::uint8_t, 4>;

// A programmer without a chip answers 0xFF for every byte of an instruction and echoes its
// own commands.
TEST(TransferFrame, SucceedsExactlyWhenAsManyBytesCameBack) {
  const struct {
    const char* name;
    std::size_t n;
    Frame sent;
    std::function<void(EmulatorFaults&)> fault;
    bool success;
    Frame after;
  } cases[] = {
      {"instruction",
       4,
       {0x30, 0x00, 0x01, 0x00},
       [](EmulatorFaults&) {},
       true,
       {0xFF, 0xFF, 0xFF, 0xFF}},
      {"command reads only two back",
       2,
       {0xEE, 0x05, 0x12, 0x34},
       [](EmulatorFaults&) {},
       true,
       {0xEE, 0x05, 0x12, 0x34}},
      {"short reply keeps what arrived",
       4,
       {0x30, 0x00, 0x01, 0x00},
       [](EmulatorFaults& e) { e.shortReplyAtFrame = 1; },
       false,
       {0xFF, 0xFF, 0xFF, 0x00}},
      {"no reply",
       4,
       {0x30, 0x00, 0x01, 0x00},
       [](EmulatorFaults& e) { e.noReplyAtFrame = 1; },
       false,
       {0x30, 0x00, 0x01, 0x00}},
      {"unplugged",
       4,
       {0x30, 0x00, 0x01, 0x00},
       [](EmulatorFaults& e) { e.unplugAtFrame = 1; },
       false,
       {0x30, 0x00, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f(nullptr);
    f.OpenPort();
    c.fault(f.programmer.Faults());
    f.link.port.frame = c.sent;

    EXPECT_EQ(TransferFrame(f.link.port, c.n), c.success);
    EXPECT_EQ(f.link.port.frame, c.after);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0].size(), c.n);
  }
}

TEST(TransferFrame, WithoutAPortNothingIsSentAndEverythingFails) {
  LinkFixture f("ATMega88");
  EXPECT_FALSE(TransferFrame(f.link.port, 4));
  SetBreak(f.link.port);
  ClearBreak(f.link.port);
  ClosePort(f.link.port);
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
