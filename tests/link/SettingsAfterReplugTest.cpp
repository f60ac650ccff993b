// SPDX-License-Identifier: MIT
#include <array>
#include <functional>

#include "link/ChipBytes.h"
#include "link/OperationBracket.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

const Lines kResetPulse{"break set", "pause 20", "break clear", "pause 30"};
const Lines kSignatureRead{"AC 53 00 00", "30 00 00 00", "30 00 01 00", "30 00 02 00"};

LinkResult ReadSignature(ProgrammerLink& link) {
  std::array<std::uint8_t, 3> signature{};
  const LinkResult entered = EnterProgramming(link);
  return entered == kDone ? ReadSignatureBytes(link, signature) : entered;
}

// One operation after another, the programmer re-plugged between them or not: what the first
// sent is sent again ahead of the second's first chip frame exactly when the programmer was
// plugged in anew, and the programmer holds it again.
TEST(SettingsAfterReplug, AreSentAgainBeforeTheNextChipFrameOnlyToANewPluggingIn) {
  const struct {
    const char* name;
    std::function<void(ProgrammerLink&)> first;
    bool replug;
    Lines sentAgain;
  } cases[] = {
      {"both sent, re-plugged",
       [](ProgrammerLink& link) {
         (void)SendSckCommand(link, 0x0A);
         (void)SendVoltageCommand(link, 0x01);
       },
       true,
       {"EE 0A", "EF 01"}},
      {"both sent, plugged in throughout",
       [](ProgrammerLink& link) {
         (void)SendSckCommand(link, 0x0A);
         (void)SendVoltageCommand(link, 0x01);
       },
       false,
       {}},
      {"the last of two SCK values, re-plugged",
       [](ProgrammerLink& link) {
         (void)SendSckCommand(link, 0x02);
         (void)SendSckCommand(link, 0x32);
       },
       true,
       {"EE 32"}},
      {"nothing sent, re-plugged", [](ProgrammerLink&) {}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f("ATMega88");
    RunOperation(f.link, FinalBreak::Yes, [&] { c.first(f.link); });
    const std::optional<std::uint8_t> sck = f.programmer.SckValue();
    const std::optional<std::uint8_t> voltage = f.programmer.VoltageValue();
    if (c.replug) {
      f.programmer.Replug();
    }
    f.programmer.Log().Clear();

    LinkResult result = kTransferFailed;
    RunOperation(f.link, FinalBreak::Yes, [&] { result = ReadSignature(f.link); });

    EXPECT_EQ(result, kDone);
    EXPECT_EQ(f.Script(),
              Concat({{"open"}, kResetPulse, c.sentAgain, kSignatureRead, {"break set", "close"}}));
    EXPECT_EQ(f.programmer.SckValue(), sck);
    EXPECT_EQ(f.programmer.VoltageValue(), voltage);
  }
}

// A setting the re-plugged programmer does not take fails the chip frame that needed it, which
// is never sent; the next operation tries again.
TEST(SettingsAfterReplug, NotTakenFailsTheFrameThatNeededThem) {
  LinkFixture f("ATMega88");
  RunOperation(f.link, FinalBreak::Yes, [&] { (void)SendSckCommand(f.link, 0x0A); });
  f.programmer.Replug();
  f.programmer.Log().Clear();
  f.programmer.Faults().noReplyAtFrame = f.programmer.FramesSeen() + 1;

  LinkResult result = kDone;
  RunOperation(f.link, FinalBreak::Yes, [&] { result = ReadSignature(f.link); });
  EXPECT_EQ(result, kNoAnswer);
  EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::SettingsNotRestored);
  EXPECT_EQ(f.Script(), Concat({{"open"}, kResetPulse, {"EE 0A", "break set", "close"}}));

  f.programmer.Log().Clear();
  RunOperation(f.link, FinalBreak::Yes, [&] { result = ReadSignature(f.link); });
  EXPECT_EQ(result, kDone);
  EXPECT_EQ(f.Script(),
            Concat({{"open"}, kResetPulse, {"EE 0A"}, kSignatureRead, {"break set", "close"}}));
}

// The port kept open dies with the re-plug; the operation that opens it again sends the
// settings first.
TEST(SettingsAfterReplug, KeptOpenPortGetsThemWhenItIsOpenedAgain) {
  LinkFixture f("ATMega88");
  f.link.policy = PortPolicy::KeepOpen;
  ASSERT_TRUE(ConnectProg(f.link));
  RunOperation(f.link, FinalBreak::Yes, [&] { (void)SendVoltageCommand(f.link, 0x01); });
  f.programmer.Replug();

  LinkResult result = kDone;
  RunOperation(f.link, FinalBreak::Yes, [&] { result = ReadSignature(f.link); });
  EXPECT_EQ(f.link.port.LastFailure(), TransferFailure::Vanished);
  f.programmer.Log().Clear();
  RunOperation(f.link, FinalBreak::Yes, [&] { result = ReadSignature(f.link); });

  EXPECT_EQ(result, kDone);
  EXPECT_EQ(f.Script(), Concat({{"open"}, kResetPulse, {"EF 01"}, kSignatureRead, {"break set"}}));
  EXPECT_EQ(f.programmer.VoltageValue(), 0x01);
}

}  // namespace
}  // namespace quintarel
