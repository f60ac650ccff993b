// SPDX-License-Identifier: MIT
#include "emulator/ChipStateFile.h"
#include "tests/emulator/EmulatorFixture.h"

namespace quintarel {
namespace {

const Bytes kEnable{0xAC, 0x53, 0x00, 0x00};
const Bytes kInSyncEnableReply{0x00, 0xAC, 0x53, 0x00};

TEST(ChipSync, ProgrammingEnableEchoesOnlyAfterAResetPulse) {
  EmulatorFixture emulator("ATMega8");
  EXPECT_NE(emulator.Frame(kEnable).at(2), 0x53) << "no RESET pulse yet";
  EXPECT_EQ(emulator.Enter(), kInSyncEnableReply);
  EXPECT_EQ(emulator.Frame(kEnable), kInSyncEnableReply) << "stays in sync";
}

TEST(ChipSync, InstructionsBeforeSyncChangeNothing) {
  EmulatorFixture emulator("ATMega8");
  emulator.PulseReset();
  emulator.Frame({0xC0, 0x00, 0x01, 0x42});  // no Programming Enable yet
  emulator.Frame(kEnable);
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x01, 0x00}), 0xFF);
}

TEST(ChipSync, MissedSyncsCostOneResetPulseEach) {
  EmulatorFixture emulator("ATMega8");
  emulator.Chip().syncMisses = 2;
  EXPECT_NE(emulator.Enter().at(2), 0x53);
  EXPECT_NE(emulator.Frame(kEnable).at(2), 0x53) << "a missed sync needs a new pulse";
  EXPECT_NE(emulator.Enter().at(2), 0x53);
  EXPECT_EQ(emulator.Enter(), kInSyncEnableReply);
}

TEST(ChipSync, ChipThatNeverSyncsNeverEchoes) {
  EmulatorFixture emulator("ATMega8");
  emulator.Chip().neverSyncs = true;
  for (int attempt = 0; attempt < 10; ++attempt) {
    EXPECT_NE(emulator.Enter().at(2), 0x53);
  }
}

TEST(ChipSync, ReleasedResetRunsTheChipAndItAnswersNothing) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.line->SetBreak();
  EXPECT_EQ(emulator.Frame(kEnable), Bytes(4, 0xFF));
  EXPECT_EQ(emulator.Frame({0x30, 0x00, 0x00, 0x00}), Bytes(4, 0xFF));
  emulator.line->ClearBreak();
  EXPECT_EQ(emulator.Frame(kEnable), kInSyncEnableReply) << "set then cleared is a pulse";
}

TEST(ChipSync, ReplyEchoesThePreviousByteAndCarriesReadData) {
  EmulatorFixture emulator("ATMega8");  // signature 1E 93 07
  emulator.Enter();
  const struct {
    Bytes sent;
    Bytes reply;
  } exchanges[] = {
      {{0x30, 0x00, 0x01, 0x5A}, {0x00, 0x30, 0x00, 0x93}},  // byte 1: last byte of enable
      {{0x30, 0x00, 0x02, 0x00}, {0x5A, 0x30, 0x00, 0x07}},  // byte 4 of a read is its data
      {{0x40, 0x00, 0x07, 0x3C}, {0x00, 0x40, 0x00, 0x07}},  // no data: byte 4 echoes byte 3
      {{0xF0, 0x00, 0x00, 0x00}, {0x3C, 0xF0, 0x00, 0x00}},
  };
  for (const auto& exchange : exchanges) {
    EXPECT_EQ(emulator.Frame(exchange.sent), exchange.reply);
  }
  emulator.Frame({0x30, 0x00, 0x00, 0x77});
  emulator.PulseReset();
  EXPECT_EQ(emulator.Frame(kEnable).at(0), 0x00) << "a reset forgets the last byte";
}

// Frames outside the chip's own instruction set: echoed as usual, marked in the wire log, and
// of no effect, not even a busy time.
TEST(ChipInstructions, UndefinedOnesChangeNothingAndAreMarked) {
  const struct {
    const char* device;
    Bytes frame;
    const char* why;
  } cases[] = {
      {"ATMega8", {0xF0, 0x00, 0x00, 0x00}, "no busy poll"},
      {"ATTiny12", {0x4C, 0x00, 0x00, 0x00}, "flash written byte by byte"},
      {"ATTiny12", {0xAC, 0xA4, 0x00, 0x00}, "no extended fuse"},
      {"ATTiny12", {0x58, 0x08, 0x00, 0x00}, "no high fuse"},
      {"ATTiny12", {0xAC, 0xE0, 0x00, 0xFC}, "lock bits go in the second byte"},
      {"ATMega328P", {0x12, 0x34, 0x56, 0x78}, "no such opcode"},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Enter();
    emulator.Chip().flash[0] = 0x00;  // a chip erase or commit would show
    const std::string before = FormatChipState(emulator.Chip());
    EXPECT_EQ(emulator.Frame(c.frame), (Bytes{0x00, c.frame[0], c.frame[1], c.frame[2]})) << c.why;
    EXPECT_TRUE(emulator.LastFrameUndefined()) << c.why;
    EXPECT_TRUE(emulator.programmer.Log().Lines().back().ends_with(" (undefined)")) << c.why;
    EXPECT_EQ(FormatChipState(emulator.Chip()), before) << c.why;
    EXPECT_FALSE(emulator.Chip().Busy()) << c.why;
    EXPECT_EQ(emulator.Frame({0x30, 0x00, 0x00, 0x00}).at(3), 0x1E) << c.why << ": still in sync";
    EXPECT_FALSE(emulator.LastFrameUndefined()) << c.why;
  }
}

}  // namespace
}  // namespace quintarel
