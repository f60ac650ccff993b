// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

TEST(DeviceLookup, EveryEntryIsFoundByItsNameAndItsSignature) {
  for (const DeviceEntry& entry : DeviceTable()) {
    EXPECT_EQ(FindDeviceByName(entry.name), &entry);
    const auto [maker, family, part] = entry.signature;
    EXPECT_EQ(FindDeviceBySignature(maker, family, part), &entry);
  }
}

// The table's own spelling first, so that an old entry that stands for another part keeps its
// name; then the parts an entry stands for, then the name in any letter case.
TEST(DeviceLookup, NameIsFoundInAnyLetterCaseAndByThePartsAnEntryStandsFor) {
  const struct {
    std::string_view name;
    std::string_view found;  // "" for none
  } cases[] = {
      {"atmega8", "ATMega8"},
      {"ATmega8A", "ATMega8"},
      {"ATMega644", "ATMega644"},
      {"ATmega644", "ATMega644A"},
      {"atmega644pa", "ATMega644"},
      {"ATMega328p", "ATMega328P"},
      {"ATmega165", "ATMega165A"},
      {"ATMega165", "ATMega165"},
      {"at90usb1287", "AT90USB1286"},
      {"ATtiny13a", "ATTiny13"},
      {"", ""},
      {"ATMega8 ", ""},
      {" ATMega8", ""},
      {"ATMega", ""},
      {"ATTiny15", "ATTiny15L"},  // the same chip, L its low-voltage grade
      {"ATmega644B", ""},
  };
  for (const auto& c : cases) {
    const DeviceEntry* found = FindDeviceByName(c.name);
    EXPECT_EQ(found == nullptr ? "" : found->name, c.found) << '"' << c.name << '"';
  }
}

TEST(DeviceLookup, DisplayNameSaysThePartsAnEntryStandsFor) {
  const struct {
    std::string_view name, display;
  } cases[] = {
      {"ATMega8", "ATMega8 (ATmega8/8A)"},
      {"ATMega644", "ATMega644 (ATmega644P/644PA)"},
      {"ATMega169", "ATMega169 (ATmega169/169P/169PA)"},
      {"AT90USB646", "AT90USB646 (AT90USB646/647)"},
      {"AT90PWM2B", "AT90PWM2B (AT90PWM2B/3B)"},
      {"ATMega324", "ATMega324 (ATmega324P)"},
      {"ATTiny12", "ATTiny12"},
      {"ATMega1284P", "ATMega1284P"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(FindDeviceByName(c.name), nullptr) << c.name;
    EXPECT_EQ(DeviceDisplayName(*FindDeviceByName(c.name)), c.display);
  }
}

TEST(DeviceLookup, AllDeviceNamesAreTheTablesInItsOrder) {
  const std::vector<std::string_view> names = AllDeviceNames();
  ASSERT_EQ(names.size(), DeviceTable().size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], DeviceTable()[i].name);
  }
}

struct SignatureCase {
  std::array<std::uint8_t, 3> signature;
  std::string_view expected;  // "" when no entry matches
};

TEST(DeviceLookup, SignatureMustMatchInAllThreeBytes) {
  const SignatureCase cases[] = {
      {{0x1E, 0x93, 0x07}, "ATMega8"},
      {{0x1E, 0x95, 0x0F}, "ATMega328P"},
      {{0x1E, 0x95, 0x14}, "ATMega328"},
      {{0x1E, 0x91, 0x09}, "ATTiny26"},
      {{0x1E, 0x96, 0x0A}, "ATMega644"},
      {{0x1E, 0x96, 0x09}, "ATMega644A"},
      {{0x1E, 0xA7, 0x01}, "ATMega128RFA1"},
      {{0x1E, 0x98, 0x01}, "ATMega2560"},
      {{0x1E, 0xA8, 0x03}, "ATMega2564RFR2"},
      {{0x1E, 0x98, 0x03}, ""},
      {{0x1E, 0x94, 0x7F}, ""},
      {{0x1F, 0x93, 0x07}, ""},
      {{0x1E, 0x07, 0x93}, ""},
      {{0xFF, 0xFF, 0xFF}, ""},
      {{0x00, 0x00, 0x00}, ""},
  };
  for (const SignatureCase& c : cases) {
    const auto [maker, family, part] = c.signature;
    const DeviceEntry* found = FindDeviceBySignature(maker, family, part);
    EXPECT_EQ(found == nullptr ? "" : found->name, c.expected)
        << std::hex << int(maker) << ' ' << int(family) << ' ' << int(part);
  }
}

}  // namespace
}  // namespace quintarel
