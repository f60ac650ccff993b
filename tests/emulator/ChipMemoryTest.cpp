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
    emulator.clock.Sleep(5);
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
  emulator.clock.Sleep(5);
  emulator.Frame({0x40, 0x00, 0x00, 0x3F});
  emulator.Frame({0x4C, 0x00, 0x20, 0x00});  // page 1: the buffer holds only the new load
  emulator.clock.Sleep(5);
  emulator.Frame({0x40, 0x00, 0x00, 0x3F});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});  // page 0 again, without an erase
  emulator.clock.Sleep(5);
  EXPECT_EQ(emulator.Chip().flash[0], 0x30);
  EXPECT_EQ(emulator.Chip().flash[1], 0xFF);
  EXPECT_EQ(emulator.Chip().flash[3], 0x0F);
  EXPECT_EQ(emulator.Chip().flash[64], 0x3F);
  EXPECT_EQ(emulator.Chip().flash[67], 0xFF);
}

TEST(ChipEeprom, ByteWriteAndReadBack) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0xC0, 0x01, 0xFF, 0x42});
  emulator.clock.Sleep(9);
  EXPECT_EQ(emulator.Data({0xA0, 0x01, 0xFF, 0x00}), 0x42);
  EXPECT_EQ(emulator.Chip().eeprom[0x1FF], 0x42);
}

TEST(ChipMemory, ReadsReturnFFWhileTheirMemoryIsProgramming) {
  EmulatorFixture emulator("ATMega8");
  emulator.Enter();
  emulator.Frame({0xC0, 0x00, 0x05, 0x42});
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x05, 0x00}), 0xFF);
  emulator.clock.Sleep(9);
  EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x05, 0x00}), 0x42);

  emulator.Frame({0x40, 0x00, 0x00, 0x12});
  emulator.Frame({0x4C, 0x00, 0x00, 0x00});
  EXPECT_EQ(emulator.Data({0x20, 0x00, 0x00, 0x00}), 0xFF);
  emulator.clock.Sleep(5);
  EXPECT_EQ(emulator.Data({0x20, 0x00, 0x00, 0x00}), 0x12);
}

TEST(ChipBusy, WritesDuringTheBusyTimeAreIgnored) {
  const struct {
    const char* operation;
    Bytes first;
    int busyMs;  // the busy time, rounded up to whole milliseconds
  } cases[] = {
      {"flash page", {0x4C, 0x00, 0x20, 0x00}, 5}, {"EEPROM byte", {0xC0, 0x00, 0x00, 0x11}, 9},
      {"chip erase", {0xAC, 0x80, 0x00, 0x00}, 9}, {"fuse", {0xAC, 0xA0, 0x00, 0xE4}, 5},
      {"lock", {0xAC, 0xE0, 0x00, 0xFF}, 5},
  };
  // A later write of each kind, and the state it changes.
  const struct {
    std::vector<Bytes> frames;
    std::uint8_t (*state)(const EmulatedChip&);
    std::uint8_t before, after;
  } laterWrites[] = {
      {{{0x40, 0x00, 0x00, 0x55}, {0x4C, 0x00, 0x00, 0x00}},
       [](const EmulatedChip& chip) { return chip.flash[0]; },
       0xFF,
       0x55},
      {{{0xC0, 0x00, 0x01, 0x22}},
       [](const EmulatedChip& chip) { return chip.eeprom[1]; },
       0xFF,
       0x22},
      {{{0xAC, 0xA8, 0x00, 0xC9}},
       [](const EmulatedChip& chip) { return chip.highFuse; },
       0xD9,
       0xC9},
  };
  for (const auto& c : cases) {
    for (const auto& later : laterWrites) {
      EmulatorFixture emulator("ATMega8");
      emulator.Enter();
      emulator.Frame(c.first);
      auto tryLater = [&] {
        for (const Bytes& frame : later.frames) {
          emulator.Frame(frame);
        }
        return later.state(emulator.Chip());
      };
      EXPECT_EQ(tryLater(), later.before) << c.operation << ", at once";
      emulator.clock.Sleep(c.busyMs - 1);
      EXPECT_EQ(tryLater(), later.before) << c.operation << ", just before the end";
      emulator.clock.Sleep(1);
      EXPECT_EQ(tryLater(), later.after) << c.operation << ", after the end";
    }
  }
}

TEST(ChipBusy, OnlyChipsWithABusyPollAnswerIt) {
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
    emulator.Frame({0xC0, 0x00, 0x00, 0x42});
    EXPECT_EQ(emulator.Data(kPoll), c.polls ? 0x01 : 0x00) << c.device << " programming";
    emulator.clock.Sleep(9);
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
  const struct {
    const char* device;
    Bytes fuseWrite;  // programs EESAVE, or nothing
    bool eepromKept;
  } cases[] = {
      {"ATMega8", {}, false},
      {"ATMega8", {0xAC, 0xA8, 0x00, 0xD1}, true},  // EESAVE is high fuse bit 3
      {"ATTiny13", {}, false},
      {"ATTiny13", {0xAC, 0xA0, 0x00, 0x2A}, true},  // EESAVE is low fuse bit 6
      {"ATTiny12", {}, false},                       // no EESAVE bit at all
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    EmulatedChip& chip = emulator.Chip();
    chip.flash[3] = 0x12;
    chip.eeprom[3] = 0x34;
    emulator.Enter();
    if (!c.fuseWrite.empty()) {
      emulator.Frame(c.fuseWrite);
      emulator.clock.Sleep(5);
    }
    emulator.Frame({0xAC, 0xE0, 0x00, 0xFC});
    emulator.clock.Sleep(5);
    const std::array<std::uint8_t, 3> fuses{chip.lowFuse, chip.highFuse, chip.extendedFuse};

    emulator.Frame({0xAC, 0x80, 0x00, 0x00});
    emulator.clock.Sleep(9);
    EXPECT_EQ(chip.flash[3], 0xFF) << c.device;
    EXPECT_EQ(chip.eeprom[3], c.eepromKept ? 0x34 : 0xFF) << c.device;
    EXPECT_EQ(chip.lockByte, 0xFF) << c.device;
    EXPECT_EQ((std::array{chip.lowFuse, chip.highFuse, chip.extendedFuse}), fuses) << c.device;
  }
}

}  // namespace
}  // namespace quintarel
