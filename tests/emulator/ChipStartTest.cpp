// SPDX-License-Identifier: MIT
#include "emulator/ChipStateFile.h"
#include "tests/OpenFailureSaid.h"
#include "tests/emulator/EmulatorFixture.h"

// A chip starts at every reset on the fuses it has then: whether serial programming can be
// entered at all, the clock it runs on and so the fastest SCK it follows.
namespace quintarel {
namespace {

constexpr std::uint8_t kSck1MHz = 0x00, kSck250kHz = 0x02, kSck50kHz = 0x0A, kSck10kHz = 0x32,
                       kSck2kHz = 0xFA;

TEST(ChipStart, ResetDisabledDebugWireOrSpienOffLocksSerialProgrammingOutFromTheNextReset) {
  const struct {
    const char* device;
    Bytes fuseWrite;
    const char* fuse;
  } cases[] = {
      {"ATMega328P", {0xAC, 0xA8, 0x00, 0x59}, "RSTDISBL, high fuse bit 7"},
      {"ATMega328P", {0xAC, 0xA8, 0x00, 0x99}, "DWEN, high fuse bit 6"},
      {"ATTiny13", {0xAC, 0xA8, 0x00, 0xFE}, "RSTDISBL, high fuse bit 0"},
      {"ATTiny13", {0xAC, 0xA8, 0x00, 0xF7}, "DWEN, high fuse bit 3"},
      {"ATTiny12", {0xAC, 0xA0, 0x00, 0x42}, "RSTDISBL, low fuse bit 4"},
      {"ATTiny12", {0xAC, 0xA0, 0x00, 0x72}, "SPIEN unprogrammed, low fuse bit 5"},
      {"ATTiny15L", {0xAC, 0xA0, 0x00, 0x70}, "SPIEN unprogrammed, low fuse bit 5"},
      {"ATMega325", {0xAC, 0xA4, 0x00, 0xFE}, "RSTDISBL, extended fuse bit 0"},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    ASSERT_TRUE(emulator.Syncs()) << c.fuse;
    emulator.Frame(c.fuseWrite);
    emulator.WaitOut(&WriteTimes::configUs);
    EXPECT_EQ(emulator.Data({0x30, 0x00, 0x00, 0x00}), 0x1E) << c.fuse << ": not before a reset";
    for (int attempt = 0; attempt < 3; ++attempt) {
      EXPECT_FALSE(emulator.Syncs()) << c.fuse << ", reset " << attempt;
    }

    EmulatorFixture nextRun(c.device);
    OpenFailure reason;
    ASSERT_TRUE(ParseChipState(FormatChipState(emulator.Chip()), nextRun.Chip(), reason)) << reason;
    EXPECT_FALSE(nextRun.Syncs()) << c.fuse << ": the fuses are the chip's saved state";
  }
}

// SPIEN cannot be changed over the serial link, but a chip may come programmed otherwise.
TEST(ChipStart, ChipWithSerialProgrammingDisabledNeverEntersIt) {
  EmulatorFixture emulator("ATMega8");
  emulator.Chip().highFuse = 0xF9;  // SPIEN, high fuse bit 5, unprogrammed
  EXPECT_FALSE(emulator.Syncs());
}

// Where the chip keeps SPIEN, a write that unprograms it changes nothing after the reset.
TEST(ChipStart, SpienWriteTheChipIgnoresLeavesSerialProgrammingOn) {
  const struct {
    const char* device;
    Bytes fuseWrite;
  } cases[] = {
      {"ATTiny13", {0xAC, 0xA0, 0x00, 0xEA}},  // low fuse bit 7
      {"ATMega8", {0xAC, 0xA8, 0x00, 0xF9}},   // high fuse bit 5
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    ASSERT_TRUE(emulator.Syncs()) << c.device;
    emulator.Frame(c.fuseWrite);
    emulator.WaitOut(&WriteTimes::configUs);
    EXPECT_TRUE(emulator.Syncs()) << c.device;
  }
}

TEST(ChipStart, ClockSourceTheBoardLacksStopsTheChip) {
  const struct {
    const char* device;
    std::uint8_t lowFuse;
    EmulatedBoard board;
    std::uint8_t sck;
    bool syncs;
    const char* why;
  } cases[] = {
      {"ATMega328P", 0xFF, {}, kSck250kHz, false, "crystal, none on the board"},
      {"ATMega328P", 0xFF, {.crystalHz = 16'000'000}, kSck250kHz, true, "16 MHz crystal"},
      {"ATMega328P", 0xFF, {.clockHz = 16'000'000}, kSck250kHz, false, "a clock is no crystal"},
      {"ATMega328P", 0xFF, {.crystalHz = 32'768}, kSck2kHz, false, "too slow for that oscillator"},
      {"ATMega328P", 0xE5, {.crystalHz = 32'768}, kSck2kHz, true, "watch crystal, slow SCK"},
      {"ATMega328P", 0xE5, {.crystalHz = 32'768}, kSck10kHz, false, "watch crystal, SCK too fast"},
      {"ATMega8", 0xE0, {}, kSck250kHz, false, "external clock, none on the board"},
      {"ATMega8", 0xE0, {.clockHz = 8'000'000}, kSck1MHz, true, "8 MHz clock"},
      {"ATMega8", 0xE0, {.crystalHz = 8'000'000}, kSck250kHz, false, "a crystal is no clock"},
      {"ATMega8", 0xE5, {.clockHz = 8'000'000}, kSck2kHz, false, "external RC"},
      {"ATMega48", 0xE1, {.crystalHz = 8'000'000}, kSck2kHz, false, "reserved clock select"},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device, c.board);
    ASSERT_TRUE(emulator.Syncs()) << c.why << ": on the internal oscillator";
    emulator.Frame({0xAC, 0xA0, 0x00, c.lowFuse});
    emulator.WaitOut(&WriteTimes::configUs);
    emulator.Frame({0xEE, c.sck});
    EXPECT_EQ(emulator.Syncs(), c.syncs) << c.why;
  }
}

// The programmer shifts at 250 kHz until an SCK command says otherwise.
TEST(ChipStart, SckFasterThanAQuarterOfTheChipsClockMissesTheSync) {
  const struct {
    const char* device;
    std::uint8_t lowFuse;
    std::optional<std::uint8_t> sck;
    bool syncs;
    const char* clock;
  } cases[] = {
      {"ATMega8", 0xE1, std::nullopt, true, "1 MHz RC"},
      {"ATMega8", 0xE1, kSck250kHz, true, "1 MHz RC"},
      {"ATMega8", 0xE1, kSck1MHz, false, "1 MHz RC"},
      {"ATMega8", 0xE4, kSck1MHz, true, "8 MHz RC"},
      {"ATMega328P", 0x62, kSck1MHz, false, "8 MHz RC divided by 8"},
      {"ATMega328P", 0xE2, kSck1MHz, true, "8 MHz RC"},
      {"ATTiny13", 0x6A, kSck1MHz, false, "9.6 MHz RC divided by 8"},
      {"ATTiny13", 0x6A, kSck250kHz, true, "9.6 MHz RC divided by 8"},
      {"ATTiny13", 0x7B, kSck10kHz, true, "128 kHz"},
      {"ATTiny13", 0x7B, kSck50kHz, false, "128 kHz"},
      {"ATTiny13", 0x6B, kSck2kHz, true, "128 kHz divided by 8"},
      {"ATTiny13", 0x6B, kSck10kHz, false, "128 kHz divided by 8"},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Chip().lowFuse = c.lowFuse;
    if (c.sck) {
      emulator.Frame({0xEE, *c.sck});
    }
    EXPECT_EQ(emulator.Syncs(), c.syncs)
        << c.device << " on " << c.clock << ", SCK value " << (c.sck ? int(*c.sck) : -1);
  }
}

TEST(ChipStart, ClockFusesWrittenCountFromTheNextReset) {
  EmulatorFixture emulator("ATMega328P");  // 8 MHz RC divided by 8
  ASSERT_TRUE(emulator.Syncs());
  emulator.Frame({0xAC, 0xA0, 0x00, 0xE2});  // CKDIV8 unprogrammed
  emulator.WaitOut(&WriteTimes::configUs);
  emulator.Frame({0xEE, kSck1MHz});
  EXPECT_TRUE(emulator.Syncs()) << "8 MHz from this reset on";
  emulator.Frame({0xAC, 0xA0, 0x00, 0x62});
  emulator.WaitOut(&WriteTimes::configUs);
  EXPECT_EQ(emulator.Data({0x50, 0x00, 0x00, 0x00}), 0x62) << "still in sync until the reset";
  EXPECT_FALSE(emulator.Syncs()) << "1 MHz again";
}

}  // namespace
}  // namespace quintarel
