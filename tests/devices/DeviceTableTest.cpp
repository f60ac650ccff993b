// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

bool IsPinned(const DeviceEntry& entry, BitBox box) {
  return std::ranges::find(entry.PinnedBoxes(), box) != entry.PinnedBoxes().end();
}

bool HasCaption(const ByteLayout& layout) {
  return std::ranges::any_of(layout.captions, [](std::string_view c) { return !c.empty(); });
}

// What names an entry by its place in the seed's table keeps meaning the same chip.
TEST(DeviceTable, TheSeedsThirtyFiveComeFirstInTheirOrder) {
  constexpr std::string_view kSeed[] = {
      "ATTiny12",   "ATTiny15L",  "ATTiny13",  "ATTiny25",   "ATTiny26",   "ATTiny2313",
      "ATTiny24",   "ATMega48",   "ATTiny45",  "ATTiny44",   "ATMega8515", "ATMega8",
      "ATMega8535", "ATMega88",   "ATTiny85",  "ATTiny84",   "ATMega16",   "ATMega162",
      "ATMega168",  "ATMega165",  "ATMega164", "ATMega32",   "ATMega325",  "ATMega3250",
      "ATMega324",  "ATMega328P", "ATMega328", "ATMega64",   "ATMega645",  "ATMega6450",
      "ATMega640",  "ATMega644",  "ATMega128", "ATMega1280", "ATMega1281"};
  ASSERT_GT(DeviceTable().size(), std::size(kSeed));
  for (std::size_t i = 0; i < std::size(kSeed); ++i) {
    EXPECT_EQ(DeviceTable()[i].name, kSeed[i]);
  }
}

// 16 address bits reach 64K words; beyond them the bank goes in Load Extended Address.
TEST(DeviceTable, ExtendedAddressExactlyWhereFlashExceeds128Kilobytes) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(entry.programming.flashAddressing == FlashAddressing::ExtendedByte,
              entry.flashSize > 131072);
  }
}

TEST(DeviceTable, PagesMultiplyOutToTheMemorySizes) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(entry.flashPages * entry.flashPageWords * 2, entry.flashSize);
    EXPECT_EQ(entry.eepPages * entry.eepPageSize, entry.eepSize);
  }
}

// 0x9n on the classic parts, 0xAn on the megaRF ones.
TEST(DeviceTable, FamilyByteIsTheBinaryLogarithmOfTheFlashKilobytes) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(entry.signature[0], 0x1E);
    const auto kilobytes = unsigned(entry.flashSize / 1024);
    ASSERT_TRUE(std::has_single_bit(kilobytes));
    // The parts with a radio transceiver count from 0xA0.
    const bool radio = entry.name.ends_with("RFA1") || entry.name.ends_with("RFR2");
    EXPECT_EQ(entry.signature[1], (radio ? 0xA0 : 0x90) + std::countr_zero(kilobytes));
  }
}

// The box is pinned where the chip keeps SPIEN whatever the fuse write says, and open to the
// user on the two chips whose fuse write changes it.
TEST(DeviceTable, EachEntryHasExactlyOneSpienBoxPinnedUnlessTheChipWritesIt) {
  std::vector<std::string_view> writable;
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    std::vector<BitBox> spien;
    for (const ConfigByte byte : kConfigBytes) {
      for (int bit = 0; bit < 8; ++bit) {
        if (entry.Layout(byte).Caption(bit) == "SPIEN") {
          spien.push_back({byte, bit});
        }
      }
    }
    ASSERT_EQ(spien.size(), 1u);
    const KeyFuseBits& keys = entry.programming.keyBits;
    EXPECT_EQ(keys.spien, (FuseBit{spien[0].byte, std::uint8_t(1 << spien[0].bit)}));
    EXPECT_EQ(IsPinned(entry, spien[0]), !keys.spienWritable);
    EXPECT_EQ(entry.Layout(spien[0].byte).Enabled(spien[0].bit), keys.spienWritable);
    if (keys.spienWritable) {
      writable.push_back(entry.name);
    }
  }
  EXPECT_EQ(writable, (std::vector<std::string_view>{"ATTiny12", "ATTiny15L"}));
}

TEST(DeviceTable, BoxIsEnabledExactlyWhenCaptionedUnlessPinned) {
  std::vector<std::string> uncaptionedPinned;
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    ASSERT_GE(entry.pinnedCount, 0);
    ASSERT_LE(entry.pinnedCount, int(entry.pinned.size()));
    for (const ConfigByte byte : kConfigBytes) {
      const ByteLayout& layout = entry.Layout(byte);
      for (int bit = 7; bit >= 0; --bit) {
        SCOPED_TRACE(BoxName({byte, bit}));
        const bool captioned = !layout.Caption(bit).empty();
        if (IsPinned(entry, {byte, bit})) {
          EXPECT_FALSE(layout.Enabled(bit));
          if (!captioned) {
            uncaptionedPinned.push_back(std::string(entry.name) + " " + BoxName({byte, bit}));
          }
        } else {
          EXPECT_EQ(layout.Enabled(bit), captioned);
        }
      }
    }
  }
  EXPECT_EQ(uncaptionedPinned, (std::vector<std::string>{"ATTiny15L LF3", "ATTiny15L LF2"}));
}

TEST(DeviceTable, DefaultTextsAreHexBytesWithEveryPinnedBitProgrammed) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    const auto defaultOf = [&](ConfigByte byte) {
      switch (byte) {
        case ConfigByte::LF:
          return entry.lfDefault;
        case ConfigByte::HF:
          return entry.hfDefault;
        default:
          return entry.efDefault;
      }
    };
    for (const ConfigByte byte : {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF}) {
      const std::string_view text = defaultOf(byte);
      ASSERT_EQ(text.size(), 2u);
      ASSERT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string_view::npos) << text;
    }
    for (const BitBox box : entry.PinnedBoxes()) {
      const unsigned value = std::stoul(std::string(defaultOf(box.byte)), nullptr, 16);
      EXPECT_EQ(value & (1u << box.bit), 0u) << BoxName(box);
    }
  }
}

TEST(DeviceTable, FuseEditsAreEnabledExactlyWhenTheirLayoutHasACaption) {
  for (const DeviceEntry& entry : DeviceTable()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(entry.hfEditEnabled, HasCaption(entry.hf));
    EXPECT_EQ(entry.efEditEnabled, HasCaption(entry.ef));
    EXPECT_TRUE(HasCaption(entry.lf));
  }
}

// A part is one entry's: FindDeviceByName could not tell two apart.
TEST(DeviceTable, NamesPartsAndSignaturesAreUnique) {
  std::set<std::string_view> names;
  std::set<std::string> parts;
  std::set<std::array<std::uint8_t, 3>> signatures;
  for (const DeviceEntry& entry : DeviceTable()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_TRUE(signatures.insert(entry.signature).second) << entry.name;
    EXPECT_GE(entry.variantCount, 1) << entry.name;
    for (const std::string_view part : entry.Variants()) {
      std::string lower(part);
      std::ranges::transform(lower, lower.begin(), [](char c) { return char(std::tolower(c)); });
      EXPECT_TRUE(parts.insert(lower).second) << part;
    }
  }
}

TEST(DeviceTable, ManualListHoldsExactlyTheSeedsNamesInSortedOrder) {
  std::vector<std::string_view> manual(ManualDeviceNames().begin(), ManualDeviceNames().end());
  EXPECT_TRUE(std::ranges::is_sorted(manual));
  std::vector<std::string_view> table;
  for (const DeviceEntry& entry : DeviceTable().first(35)) {
    table.push_back(entry.name);
  }
  std::ranges::sort(table);
  EXPECT_EQ(manual, table);
}

TEST(DeviceTable, Mega328AndMega328PDifferOnlyInSignatureAndName) {
  const DeviceEntry* plain = FindDeviceByName("ATMega328");
  const DeviceEntry* p = FindDeviceByName("ATMega328P");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_NE(plain->signature, p->signature);
  DeviceEntry renamed = *p;
  renamed.name = plain->name;
  renamed.signature = plain->signature;
  renamed.variants = plain->variants;
  EXPECT_EQ(renamed, *plain);
}

}  // namespace
}  // namespace quintarel
