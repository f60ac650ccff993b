// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "link/ChipBytes.h"
#include "link/MemoryTransfers.h"
#include "link/OperationBracket.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

// What follows the last frame the link sent.
Lines AfterLastFrame(const Lines& script) {
  const auto last = std::find_if(script.rbegin(), script.rend(), [](const std::string& line) {
    return line.find("pause") != 0 && line.find("break") != 0 && line != "open" && line != "close";
  });
  return Lines(last.base(), script.end());
}

// A cancel asked for while a loop runs (from another thread, as the window's Cancel button or a
// signal does; here from the progress callback) stops it at the next frame, and the operation
// ends with the chip running and the port closed.
TEST(Cancel, StopsAtTheNextFrameAndEndsWithBreakAndClose) {
  for (const PortPolicy policy : {PortPolicy::ClosePerOperation, PortPolicy::KeepOpen}) {
    LinkFixture f("ATMega88");
    f.link.policy = policy;
    ASSERT_TRUE(ConnectProg(f.link));
    f.programmer.Log().Clear();
    Bytes image(8192, 0x00);
    int steps = 0;
    LinkResult result = kDone;
    std::size_t framesAtCancel = 0;
    RunOperation(f.link, FinalBreak::Yes, [&] {
      result = ReadFlashMemory(f.link, FlashAddressing::SixteenBit, image, 8192, 32, [&] {
        if (++steps == 3) {
          framesAtCancel = f.SentFrames().size();
          f.link.port.Cancel();
        }
      });
    });

    EXPECT_EQ(result, kTransferFailed);
    EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::Cancelled);
    EXPECT_EQ(f.SentFrames().size(), framesAtCancel) << "not one frame after the cancel";
    EXPECT_EQ(f.link.port.FramesSent(), framesAtCancel) << "the count is of the frames on the wire";
    EXPECT_EQ(AfterLastFrame(f.Script()), (Lines{"break set", "close"}));
    EXPECT_FALSE(f.link.port.IsOpen());
    EXPECT_FALSE(f.programmer.LineOpen());
  }
}

// A handler that runs further operations after the one cancelled sends nothing more: they
// neither open the port nor run, a port still held is closed with the break set; once the
// cancel is cleared, the next operation opens the port again.
TEST(Cancel, LaterOperationsDoNothingUntilTheCancelIsCleared) {
  for (const PortPolicy policy : {PortPolicy::ClosePerOperation, PortPolicy::KeepOpen}) {
    LinkFixture f("ATMega88");
    f.link.policy = policy;
    ASSERT_TRUE(ConnectProg(f.link));
    f.programmer.Log().Clear();
    f.link.port.Cancel();
    bool ran = false;
    RunOperation(f.link, FinalBreak::Yes, [&] { ran = true; });
    RunOperation(f.link, FinalBreak::Yes, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(f.Script(), (Lines{"break set", "close"})) << "the held port let go, once";

    f.programmer.Log().Clear();
    f.link.port.ClearCancel();
    std::uint8_t lock = 0;
    RunOperation(f.link, FinalBreak::Yes, [&] {
      ran = true;
      EXPECT_EQ(ReadLockByte(f.link, f.Entry(), lock), kDone);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(f.Script().front(), "open");
  }
}

}  // namespace
}  // namespace quintarel
