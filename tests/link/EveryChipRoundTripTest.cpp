// SPDX-License-Identifier: MIT
#include <charconv>

#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/MemoryTransfers.h"
#include "link/ResultCodes.h"
#include "tests/link/LinkFixture.h"

namespace quintarel {
namespace {

std::uint8_t DefaultByte(std::string_view text) {
  unsigned value = 0xFF;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return std::uint8_t(value);
}

// An image with data in its first and its last page, blank between.
Bytes ImageFor(const DeviceEntry& chip) {
  const std::size_t pageBytes = std::size_t(chip.flashPageWords) * 2;
  Bytes image(std::size_t(chip.flashSize), 0xFF);
  for (std::size_t i = 0; i < pageBytes; ++i) {
    image[i] = std::uint8_t(i * 13 % 251);
    image[image.size() - pageBytes + i] = std::uint8_t(i * 29 % 251);
  }
  return image;
}

class EveryChip : public ::testing::TestWithParam<const char*> {};

// On every chip of the table, by its own instructions and times: what is written is what the
// chip then holds, a verify agrees, and a read gives it back.
TEST_P(EveryChip, TakesImagesAndFusesAndGivesThemBack) {
  LinkFixture f(GetParam());
  f.OpenPort();
  const DeviceEntry& chip = f.Entry();

  EXPECT_EQ(EraseChip(f.link, chip), kDone);
  const Bytes flash = ImageFor(chip);
  EXPECT_EQ(WriteFlashMemory(f.link, chip, flash, chip.flashSize, chip.flashPageWords, {}), kDone);
  EXPECT_EQ(f.Chip().flash, flash);
  EXPECT_EQ(VerifyFlashMemory(f.link, chip.programming.flashAddressing, flash, chip.flashSize,
                              chip.flashPageWords, {}),
            kDone);
  const std::int32_t firstPage = chip.flashPageWords * 2;
  Bytes read(std::size_t(firstPage), 0x00);
  EXPECT_EQ(ReadFlashMemory(f.link, chip.programming.flashAddressing, read, firstPage,
                            chip.flashPageWords, {}),
            kDone);
  EXPECT_EQ(read, Bytes(flash.begin(), flash.begin() + firstPage));

  Bytes eeprom(std::size_t(chip.eepSize));
  for (std::size_t i = 0; i < eeprom.size(); ++i) {
    eeprom[i] = std::uint8_t(i * 7 % 256);
  }
  EXPECT_EQ(WriteEepromMemory(f.link, chip, eeprom, chip.eepSize, chip.eepPageSize, {}), kDone);
  EXPECT_EQ(f.Chip().eeprom, eeprom);
  EXPECT_EQ(VerifyEepromMemory(f.link, eeprom, chip.eepSize, chip.eepPageSize, {}), kDone);

  // The defaults with EESAVE turned over where the chip has it: a change that must land, and
  // none that could lock the chip out of the read-back.
  FuseBytes fuses{.high = DefaultByte(chip.hfDefault),
                  .low = DefaultByte(chip.lfDefault),
                  .extended = DefaultByte(chip.efDefault)};
  if (const FuseBit eesave = chip.programming.keyBits.eesave; eesave.Exists()) {
    std::uint8_t& byte = eesave.byte == ConfigByte::LF   ? fuses.low
                         : eesave.byte == ConfigByte::HF ? fuses.high
                                                         : fuses.extended;
    byte = std::uint8_t(byte ^ eesave.mask);
  }
  FuseBytes readBack;
  EXPECT_EQ(WriteFusesAndReadBack(f.link, chip, fuses, readBack), kDone);
  EXPECT_TRUE(FusesAgree(chip, fuses, readBack));
  const auto bits = [&chip](ConfigByte byte) { return chip.programming.Config(byte).bits; };
  EXPECT_EQ(f.Chip().lowFuse & bits(ConfigByte::LF), fuses.low & bits(ConfigByte::LF));
  EXPECT_EQ(f.Chip().highFuse & bits(ConfigByte::HF), fuses.high & bits(ConfigByte::HF));
  EXPECT_EQ(f.Chip().extendedFuse & bits(ConfigByte::EF), fuses.extended & bits(ConfigByte::EF));

  // Lock mode 2: further programming disabled, reads still allowed.
  const auto lock = std::uint8_t(~(bits(ConfigByte::LB) & -bits(ConfigByte::LB)));
  std::uint8_t lockRead = 0;
  EXPECT_EQ(WriteLockAndReadBack(f.link, chip, lock, lockRead), kDone);
  EXPECT_TRUE(ConfigAgrees(chip, ConfigByte::LB, lock, lockRead));
  EXPECT_EQ(f.Chip().lockByte & bits(ConfigByte::LB), lock & bits(ConfigByte::LB));
}

std::vector<const char*> AllChips() {
  std::vector<const char*> names;
  for (const DeviceEntry& entry : DeviceTable()) {
    names.push_back(entry.name.data());
  }
  return names;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryChip, ::testing::ValuesIn(AllChips()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace quintarel
