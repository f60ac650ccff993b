// SPDX-License-Identifier: MIT
#include "link/Instructions.h"
#include "tests/emulator/EmulatorFixture.h"

namespace quintarel {
namespace {

const Bytes kReadLow{0x50, 0x00, 0x00, 0x00};
const Bytes kReadHigh{0x58, 0x08, 0x00, 0x00};
const Bytes kReadExtended{0x50, 0x08, 0x00, 0x00};
const Bytes kReadLock{0x58, 0x00, 0x00, 0x00};

TEST(ChipIdentity, SignatureAndCalibrationBytes) {
  const struct {
    const char* device;
    Bytes signature;
    int calibrationBytes;
  } cases[] = {
      {"ATMega8", {0x1E, 0x93, 0x07}, 4},
      {"ATTiny13", {0x1E, 0x90, 0x07}, 2},
      {"ATMega1281", {0x1E, 0x97, 0x04}, 1},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Enter();
    for (std::uint8_t i = 0; i < 4; ++i) {
      if (i < 3) {
        EXPECT_EQ(emulator.Data({0x30, 0x00, i, 0x00}), c.signature[i]) << c.device;
      }
      const std::uint8_t calibration = emulator.Data({0x38, 0x00, i, 0x00});
      EXPECT_EQ(calibration != 0xFF, i < c.calibrationBytes) << c.device << " index " << int(i);
    }
  }
}

TEST(ChipIdentity, ForeignSignatureIsWhatTheChipReports) {
  EmulatorFixture emulator("ATMega8");
  emulator.Chip().signature = {0x1E, 0x55, 0xAA};
  emulator.Enter();
  EXPECT_EQ(emulator.Data({0x30, 0x00, 0x01, 0x00}), 0x55);
  EXPECT_EQ(emulator.Data({0x30, 0x00, 0x02, 0x00}), 0xAA);
}

TEST(ChipFuses, StartAtTheDeviceDefaultsWithTheBitsTheChipLacksAtOne) {
  const struct {
    const char* device;
    Bytes lowHighExtendedLock;
  } cases[] = {
      {"ATMega8", {0xE1, 0xD9, 0xFF, 0xFF}},
      {"ATMega88", {0x62, 0xDF, 0xF9, 0xFF}},
      {"ATTiny12", {0x52, 0xFF, 0xFF, 0xFF}},   // no high or extended fuse
      {"ATTiny15L", {0x5C, 0xFF, 0xFF, 0xFF}},  // low fuse bits 3 and 2 are not the chip's
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    const EmulatedChip& chip = emulator.Chip();
    EXPECT_EQ((Bytes{chip.lowFuse, chip.highFuse, chip.extendedFuse, chip.lockByte}),
              c.lowHighExtendedLock)
        << c.device;
    emulator.Enter();
    const ChipProgramming& programming = chip.Device().programming;
    for (std::size_t i = 0; i < programming.config.size(); ++i) {
      if (programming.config[i].bits != 0) {
        const Instruction read = instruction::ReadConfig(programming.config[i]);
        EXPECT_EQ(emulator.Data({read.begin(), read.end()}), c.lowHighExtendedLock[i])
            << c.device << " " << ConfigByteName(ConfigByte(i));
      }
    }
  }
}

// SPIEN stays programmed but on the ATtiny12 and ATtiny15L, whose fuse write changes it.
TEST(ChipFuses, UnusedBitsReadOneAndSpienStaysProgrammedWhereTheChipKeepsIt) {
  const struct {
    const char* device;
    std::uint8_t writeCommand;
    std::uint8_t value;
    Bytes read;
    std::uint8_t expected;
  } cases[] = {
      {"ATMega8", 0xA0, 0x00, kReadLow, 0x00},         // all eight bits in use
      {"ATTiny13", 0xA8, 0x00, kReadHigh, 0xE0},       // bits 7..5 unused
      {"ATTiny13", 0xA0, 0xFF, kReadLow, 0x7F},        // SPIEN is low fuse bit 7
      {"ATMega8", 0xA8, 0xFF, kReadHigh, 0xDF},        // SPIEN is high fuse bit 5
      {"ATMega162", 0xA4, 0x00, kReadExtended, 0xE1},  // bits 4..1 in use
      {"ATTiny15L", 0xA0, 0x00, kReadLow, 0x0C},       // bits 3 and 2 unused
      {"ATTiny12", 0xA0, 0xFF, kReadLow, 0xFF},        // SPIEN, low fuse bit 5, written
      {"ATTiny15L", 0xA0, 0x70, kReadLow, 0x7C},       // SPIEN, low fuse bit 5, written
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Enter();
    emulator.Frame({0xAC, c.writeCommand, 0x00, c.value});
    emulator.WaitOut(&WriteTimes::configUs);
    EXPECT_EQ(emulator.Data(c.read), c.expected) << c.device << " AC " << int(c.writeCommand);
  }
}

TEST(ChipLock, LockBitsOnlyGoFromOneToZero) {
  const struct {
    const char* device;
    std::vector<Bytes> writes;
    std::uint8_t expected;
  } cases[] = {
      // Lock bits 1 and 0 only; 0x03 programs nothing, its zero bits are not the chip's.
      {"ATTiny13",
       {{0xAC, 0xE0, 0x00, 0xFE}, {0xAC, 0xE0, 0x00, 0xFF}, {0xAC, 0xE0, 0x00, 0x03}},
       0xFE},
      // Lock bits 2 and 1, written in the second byte.
      {"ATTiny12", {{0xAC, 0xFD, 0x00, 0x00}, {0xAC, 0xFF, 0x00, 0x00}}, 0xFD},
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator(c.device);
    emulator.Enter();
    for (const Bytes& write : c.writes) {
      emulator.Frame(write);
      emulator.WaitOut(&WriteTimes::configUs);
    }
    EXPECT_EQ(emulator.Data(kReadLock), c.expected) << c.device;
  }
}

TEST(ChipLock, LockModesBlockWritesAndThenReads) {
  const struct {
    std::uint8_t lockByte;
    bool writesIgnored;
    bool readsBlank;
  } cases[] = {
      {0xFF, false, false},
      {0xFD, true, false},  // LB2 programmed
      {0xFE, true, false},  // LB1 programmed
      {0xFC, true, true},   // both
  };
  for (const auto& c : cases) {
    EmulatorFixture emulator("ATMega8");
    EmulatedChip& chip = emulator.Chip();
    chip.flash[0] = 0x12;
    chip.eeprom[0] = 0x34;
    chip.lockByte = c.lockByte;
    emulator.Enter();
    const std::string mode = "lock byte " + std::to_string(c.lockByte);

    EXPECT_EQ(emulator.Data({0x20, 0x00, 0x00, 0x00}), c.readsBlank ? 0xFF : 0x12) << mode;
    EXPECT_EQ(emulator.Data({0xA0, 0x00, 0x00, 0x00}), c.readsBlank ? 0xFF : 0x34) << mode;
    EXPECT_EQ(emulator.Data(kReadLow), 0xE1) << mode << ": fuses stay readable";

    emulator.Frame({0x40, 0x00, 0x00, 0x02});
    emulator.Frame({0x4C, 0x00, 0x00, 0x00});
    emulator.WaitOut(&WriteTimes::flashUs);
    emulator.Frame({0xC0, 0x00, 0x00, 0x04});
    emulator.WaitOut(&WriteTimes::eepromUs);
    emulator.Frame({0xAC, 0xA0, 0x00, 0x00});
    emulator.WaitOut(&WriteTimes::configUs);
    EXPECT_EQ(chip.flash[0], c.writesIgnored ? 0x12 : 0x02) << mode;
    EXPECT_EQ(chip.eeprom[0], c.writesIgnored ? 0x34 : 0x04) << mode;
    EXPECT_EQ(chip.lowFuse, c.writesIgnored ? 0xE1 : 0x00) << mode;

    emulator.Frame({0xAC, 0x80, 0x00, 0x00});
    emulator.WaitOut(&WriteTimes::eraseUs);
    emulator.Frame({0xC0, 0x00, 0x00, 0x04});
    emulator.WaitOut(&WriteTimes::eepromUs);
    EXPECT_EQ(chip.eeprom[0], 0x04) << mode << ": an erase unlocks";
  }
}

}  // namespace
}  // namespace quintarel
