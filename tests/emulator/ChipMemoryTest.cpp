// SPDX-License-Identifier: MIT
#include "tests/emulator/EmulatorFixture.h"

namespace quintarel {
namespace {

// Loads a whole page buffer of an ATMega8 (32 words): low byte = offset, high = 0x80 | offset.
void LoadPage(EmulatorFixture& emulator) {
  for (std::uint8_t offset = 0; offset < 32; ++offset) {
    emulator.Frame({0x40, 0x00, offset, offset});
    emulator.Frame({0x48, 0x00, offset, std::uint8_t(0x80 | offset)});
  }
}

TEST(ChipFlash, PageCommitWritesThePageItsAddressSelects) {
  for (std::uint8_t commitLow : {0x40, 0x5F}) {  // first and last word of page 2
    EmulatorFixture emulator("ATMega8");
    emulator.Enter();
    LoadPage(emulator);
    emulator.Frame({0x4C, 0x00, commitLow, 0x00});
    emulator.WaitOut(&WriteTimes::flashUs);
    const Bytes& flash = emulator.Chip().flash;
    for (int byte = 0; byte < int(flash.size()); ++byte) {
      const int offset = byte / 2 - 64;
      const int expected = byte < 128 || byte >= 192 ? 0xFF : byte % 2 ? 0x80 | offset : offset;
      ASSERT_EQ(flash[byte], expected) << "byte " << byte << " commit 4C 00 " << int(commitLow);
    }
    EXPECT_EQ(emulator.Data({0x20, 0x00, 0x45, 0x00}), 0x05);
    EXPECT_EQ(emulator.Data({0x28, 0x00, 0x45, 0x00}), 0x85);
  }
}

TEST(ChipFlash, CommitEmptiesThePageBufferAndProgrammingOnlyClearsBits) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0x40, 0x00, 0x00, 0xF0});
  emulator.Frame({0x48, 0x00, 0x01, 0x0F});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  emulator.WaitOut(&WriteTimes::flashUs);
  emulator.Frame({0x40, 0x00, 0x00, 0x3F});
  emulator.Frame({0x4C, 0x00, 0x20, 0x00});  // page 1: the buffer holds only the new load
  emulator.WaitOut(&WriteTimes::flashUs);
  emulator.Frame({0x40, 0x00, 0x00, 0x3F});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});  // page 0 again, without an erase
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Chip().flash[0], 0x30);
  EXPECT_EQ(emulator.Chip().flash[1], 0xFF);
  EXPECT_EQ(emulator.Chip().flash[3], 0x0F);
  EXPECT_EQ(emulator.Chip().flash[64], 0x3F);
  EXPECT_EQ(emulator.Chip().flash[67], 0xFF);
}

// The bank of Load Extended Address stays for every read and commit until it is sent again or
// a reset clears it; a chip with 16-bit flash addresses has no such instruction.
TEST(ChipFlash, ExtendedAddressSelectsTheBankUntilSentAgainOrReset) {
  EmulatorFixture emulator("ATMega2560");
  ASSERT_EQ(emulator.Chip().flash.size(), 262144u);
  emulator.Enter();
  emulator.Frame({0x4D, 0x00, 0x01, 0x00});
  EXPECT_FALSE(emulator.LastFrameUndefined());
  emulator.Frame({0x40, 0x00, 0x00, 0x12});
  emulator.Frame({0x48, 0x00, 0x7F, 0x34});
  emulator.Frame({0x4C, 0xFF, 0xFF, 0x00});  // the last page of the upper bank
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Chip().flash[0x3FF00], 0x12);
  EXPECT_EQ(emulator.Chip().flash[0x3FFFF], 0x34);
  EXPECT_EQ(emulator.Chip().flash[0x1FF00], 0xFF) << "nothing in the lower bank";
  EXPECT_EQ(emulator.Data({0x20, 0xFF, 0x80, 0x00}), 0x12);
  EXPECT_EQ(emulator.Data({0x28, 0xFF, 0xFF, 0x00}), 0x34);

  emulator.Frame({0x4D, 0x00, 0x00, 0x00});
  EXPECT_EQ(emulator.Data({0x20, 0xFF, 0x80, 0x00}), 0xFF);
  emulator.Frame({0x4D, 0x00, 0x01, 0x00});
  emulator.Enter();
  EXPECT_EQ(emulator.Data({0x20, 0xFF, 0x80, 0x00}), 0xFF) << "the reset cleared the bank";
}

TEST(ChipFlash, ExtendedAddressIsUndefinedWhereSixteenBitsReachTheFlash) {
  EmulatorFixture emulator("ATMega1280");
  emulator.Enter();
  emulator.Frame({0x4D, 0x00, 0x01, 0x00});
  EXPECT_TRUE(emulator.LastFrameUndefined());
  emulator.Frame({0x40, 0x00, 0x00, 0x12});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Chip().flash[0], 0x12);
}

TEST(ChipEeprom, ByteWriteAndReadBack) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0xC0, 0x01, 0xFF, 0x42});
  emulator.WaitOut(&WriteTimes::eepromUs);
  EXPECT_EQ(emulator.Data({0xA0, 0x01, 0xFF, 0x00}), 0x42);
  EXPECT_EQ(emulator.Chip().eeprom[0x1FF], 0x42);
}

TEST(ChipMemory, ReadsReturnFFWhileTheirMemoryIsProgramming) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0xC0, 0x00, 0x05, 0x42});
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x05, 0x00}), 0xFF);
  emulator.WaitOut(&WriteTimes::eepromUs);
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x05, 0x00}), 0x42);

  emulator.Frame({0x40, 0x00, 0x00, 0x12});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  EXPECT_EQ(emulator.Data({0x20, 0x00, 0x00, 0x00}), 0xFF);
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Data({0x20, 0x00, 0x00, 0x00}), 0x12);
}

TEST(ChipFlash, ByteWiseChipsProgramEachByteAtItsWordAtOnce) {
  for (const char* device : {"ATTiny12", "ATTiny15L"}) {
    EmulatorFixture emulator(device);
    emulator.Enter();
    const Bytes writes[] = {
        {0x40, 0x01, 0x23, 0x12},  // word 0x123, low byte
        {0x48, 0x01, 0x23, 0x34},  // and its high byte
        {0x40, 0x00, 0x05, 0xF3},
        {0x40, 0x00, 0x05, 0x3F},  // the same byte again: only bits still 1 are cleared
    };
    for (const Bytes& write : writes) {
      emulator.Frame(write);
      emulator.WaitOut(&WriteTimes::flashUs);
    }
    Bytes expected(emulator.Chip().flash.size(), 0xFF);
    expected[0x246] = 0x12;
    expected[0x247] = 0x34;
    expected[0x0A] = 0x33;
    EXPECT_EQ(emulator.Chip().flash, expected) << device;
    EXPECT_EQ(emulator.Data({0x28, 0x01, 0x23, 0x00}), 0x34) << device;
  }
}

TEST(ChipFlash, ResetEmptiesThePageBuffer) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0x40, 0x00, 0x00, 0x12});
  emulator.Enter();
  emulator.Frame({0x40, 0x00, 0x01, 0x34});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Chip().flash[0], 0xFF) << "loaded before the reset";
  EXPECT_EQ(emulator.Chip().flash[2], 0x34);
}

// Each chip's own busy time, from its table entry: a later load or write is ignored until the
// time has passed, to the microsecond.
TEST(ChipBusy, WritesDuringTheChipsBusyTimeAreIgnored) {
  using std::chrono::microseconds;
  const struct {
    const char* device;
    const char* operation;
    Bytes first;
    std::int32_t WriteTimes::*time;
  } cases[] = {
      {"ATMega8", "flash page", {0x4C, 0x00, 0x20, 0x00}, &WriteTimes::flashUs},
      {"ATMega8", "chip erase", {0xAC, 0x80, 0x00, 0x00}, &WriteTimes::eraseUs},
      {"ATMega8", "lock", {0xAC, 0xE0, 0x00, 0xFF}, &WriteTimes::configUs},
      {"ATMega48", "chip erase", {0xAC, 0x80, 0x00, 0x00}, &WriteTimes::eraseUs},
      {"ATMega162", "fuse", {0xAC, 0xA0, 0x00, 0x62}, &WriteTimes::configUs},
      {"ATTiny13", "EEPROM byte", {0xC0, 0x00, 0x00, 0x11}, &WriteTimes::eepromUs},
      {"ATTiny12", "flash byte", {0x40, 0x00, 0x10, 0x00}, &WriteTimes::flashUs},
      {"ATTiny15L", "EEPROM byte", {0xC0, 0x00, 0x00, 0x11}, &WriteTimes::eepromUs},
  };
  // A later write of each kind, the state it changes and the value it leaves there. The
  // flash write is a load and its commit on paged chips; byte-wise ones program the byte at the
  // load and know no commit.
  const struct {
    const char* write;
    std::vector<Bytes> frames;
    std::uint8_t (*state)(const EmulatedChip&);
    std::uint8_t written;
  } laterWrites[] = {
      {"flash",
       {{0x40, 0x00, 0x00, 0x55}, {0x4C, 0x00, 0x00, 0x00}},
       [](const EmulatedChip& chip) { return chip.flash[0]; },
       0x55},
      {"EEPROM",
       {{0xC0, 0x00, 0x01, 0x22}},
       [](const EmulatedChip& chip) { return chip.eeprom[1]; },
       0x22},
  };
  for (const auto& c : cases) {
    for (const auto& later : laterWrites) {
      EmulatorFixture emulator(c.device);
      emulator.Enter();
      const std::string trace =
          std::string(c.device) + " " + c.operation + ", later " + later.write;
      emulator.Frame(c.first);
      auto tryLater = [&] {
        for (const Bytes& frame : later.frames) {
          emulator.Frame(frame);
        }
        return later.state(emulator.Chip());
      };
      const microseconds busy(emulator.Chip().Device().programming.writeTimes.*c.time);
      EXPECT_EQ(tryLater(), 0xFF) << trace << ", at once";
      emulator.clock.Advance(busy - microseconds(1));
      EXPECT_EQ(tryLater(), 0xFF) << trace << ", just before the end";
      emulator.clock.Advance(microseconds(1));
      EXPECT_EQ(tryLater(), later.written) << trace << ", at the end";
    }
  }
}

TEST(ChipBusy, PageLoadDuringTheBusyTimeIsLost) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0xC0, 0x00, 0x00, 0x11});
  emulator.Frame({0x40, 0x00, 0x00, 0x55});
  emulator.WaitOut(&WriteTimes::eepromUs);
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  emulator.WaitOut(&WriteTimes::flashUs);
  EXPECT_EQ(emulator.Chip().flash[0], 0xFF);
}

TEST(ChipBusy, OnlyChipsWithABusyPollAnswerItOnTheOthersItIsUndefined) {
  const struct {
    const char* device;
    bool polls;
  } cases[] = {
      {"ATTiny13", true},   {"ATTiny2313", true}, {"ATMega48", true},   {"ATMega328P", true},
      {"ATMega1281", true}, {"ATTiny12", false},  {"ATTiny15L", false}, {"ATTiny26", false},
      {"ATMega8", false},   {"ATMega128", false},
  };
  const Bytes kPoll{0xF0, 0x00, 0x00, 0x00};
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Enter();
    EXPECT_EQ(emulator.Data(kPoll), 0x00) << c.device << " idle";
    EXPECT_EQ(emulator.LastFrameUndefined(), !c.polls) << c.device;
    emulator.Frame({0xC0, 0x00, 0x00, 0x42});
    EXPECT_EQ(emulator.Data(kPoll), c.polls ? 0x01 : 0x00) << c.device << " programming";
    emulator.WaitOut(&WriteTimes::eepromUs);
    EXPECT_EQ(emulator.Data(kPoll), 0x00) << c.device << " done";
  }
}

TEST(ChipBusy, ChipThatStaysBusyAlwaysPollsBusy) {
  EmulatorFixture emulator("ATMega48");
  emulator.Chip().staysBusy = true;
  emulator.Enter();
  emulator.clock.Sleep(1000);
  EXPECT_EQ(emulator.Data({0xF0, 0x00, 0x00, 0x00}) & 1, 1);
}

TEST(ChipErase, ErasesFlashAndEepromUnlessEesaveAndKeepsFuses) {
  const Bytes kLockMega{0xAC, 0xE0, 0x00, 0xFC};
  const Bytes kLockTiny12{0xAC, 0xF9, 0x00, 0x00};  // lock bits in the second byte
  const struct {
    const char* device;
    Bytes fuseWrite;  // programs EESAVE, or nothing
    Bytes lockWrite;
    bool eepromKept;
  } cases[] = {
      {"ATMega8", {}, kLockMega, false},
      {"ATMega8", {0xAC, 0xA8, 0x00, 0xD1}, kLockMega, true},  // EESAVE is high fuse bit 3
      {"ATTiny13", {}, kLockMega, false},
      // EESAVE is low fuse bit 6; it counts at once, not from the next reset as other fuses do.
      {"ATTiny13", {0xAC, 0xA0, 0x00, 0x2A}, kLockMega, true},
      {"ATTiny12", {}, kLockTiny12, false},  // no EESAVE bit at all
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    EmulatedChip& chip = emulator.Chip();
    chip.flash[3] = 0x12;
    chip.eeprom[3] = 0x34;
    emulator.Enter();
    if (!c.fuseWrite.empty()) {
      emulator.Frame(c.fuseWrite);
      emulator.WaitOut(&WriteTimes::configUs);
    }
    emulator.Frame(c.lockWrite);
    emulator.WaitOut(&WriteTimes::configUs);
    EXPECT_NE(chip.lockByte, 0xFF) << c.device;
    const std::array<std::uint8_t, 3> fuses{chip.lowFuse, chip.highFuse, chip.extendedFuse};

    emulator.Frame({0xAC, 0x80, 0x00, 0x00});
    emulator.WaitOut(&WriteTimes::eraseUs);
    EXPECT_EQ(chip.flash[3], 0xFF) << c.device;
    EXPECT_EQ(chip.eeprom[3], c.eepromKept ? 0x34 : 0xFF) << c.device;
    EXPECT_EQ(chip.lockByte, 0xFF) << c.device;
    EXPECT_EQ((std::array{chip.lowFuse, chip.highFuse, chip.extendedFuse}), fuses) << c.device;
  }
}

}  // namespace
}  // namespace quintarel
