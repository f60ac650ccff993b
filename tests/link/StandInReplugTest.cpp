// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "link/ChipBytes.h"
#include "link/Clock.h"
#include "link/OperationBracket.h"
#include "link/PosixSerialLine.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "tests/link/StandInProgrammer.h"

namespace quintarel {
namespace {

using Frames = std::vector<std::vector<std::uint8_t>>;

const Frames kSignatureRead{{0xAC, 0x53, 0x00, 0x00},
                            {0x30, 0x00, 0x00, 0x00},
                            {0x30, 0x00, 0x01, 0x00},
                            {0x30, 0x00, 0x02, 0x00}};

// The program's POSIX line under one name, a link as udev's /dev/serial/by-id names are, to a
// programmer re-plugged between two operations or not. A re-plugged one is a new pty pair, made
// while the old one is still there: devpts would give a pair made afterwards the old one's
// number and node, where a USB device plugged in again gets a node created anew.
TEST(StandInReplug, ANewDeviceNodeGetsTheSettingsAgainBeforeTheChipFrames) {
  for (const bool replug : {false, true}) {
    SCOPED_TRACE(replug ? "re-plugged" : "plugged in throughout");
    const std::filesystem::path name =
        std::filesystem::temp_directory_path() / ("quintarel-replug-" + std::to_string(getpid()));
    std::filesystem::remove(name);
    auto plugged = std::make_unique<StandInProgrammer>(StandInFault::None, 0);
    std::filesystem::create_symlink(plugged->Path(), name);
    PosixLineOpener opener;
    SteadyClock clock;
    ProgrammerLink link(opener, clock);
    link.portName = name.string();
    RunOperation(link, FinalBreak::Yes, [&] {
      EXPECT_EQ(SendSckCommand(link, 0x0A), kDone);
      EXPECT_EQ(SendVoltageCommand(link, 0x01), kDone);
    });
    if (replug) {
      auto again = std::make_unique<StandInProgrammer>(StandInFault::None, 0);
      std::filesystem::remove(name);
      std::filesystem::create_symlink(again->Path(), name);
      plugged = std::move(again);
    }
    const std::size_t before = plugged->Received().size();

    std::array<std::uint8_t, 3> signature{};
    LinkResult result = kTransferFailed;
    RunOperation(link, FinalBreak::Yes, [&] {
      result = EnterProgramming(link);
      if (result == kDone) {
        result = ReadSignatureBytes(link, signature);
      }
    });

    const Frames received = plugged->Received();
    const Frames second(received.begin() + std::ptrdiff_t(before), received.end());
    Frames expected = replug ? Frames{{0xEE, 0x0A}, {0xEF, 0x01}} : Frames{};
    expected.insert(expected.end(), kSignatureRead.begin(), kSignatureRead.end());
    EXPECT_EQ(result, kDone);
    EXPECT_EQ(signature, (std::array<std::uint8_t, 3>{0x1E, 0x93, 0x0A}));
    EXPECT_EQ(second, expected);
    std::filesystem::remove(name);
  }
}

}  // namespace
}  // namespace quintarel
