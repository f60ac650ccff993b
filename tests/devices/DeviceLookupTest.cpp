// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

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

TEST(DeviceLookup, NameMustMatchExactly) {
  for (const std::string_view name :
       {"", "atmega8", "ATMEGA8", "ATMega8 ", " ATMega8", "ATMega", "ATMega328p", "ATTiny15"}) {
    EXPECT_EQ(FindDeviceByName(name), nullptr) << '"' << name << '"';
  }
}

struct SignatureCase {
  std::array<std::uint8_t, 3> signature;
  std::string_view expected;  // "" when no entry matches
};

TEST(DeviceLookup, SignatureMustMatchInAllThreeBytes) {
  const SignatureCase cases[] = {
      {{0x1E, 0x93, 0x07}, "ATMega8"},    {{0x1E, 0x95, 0x0F}, "ATMega328P"},
      {{0x1E, 0x95, 0x14}, "ATMega328"},  {{0x1E, 0x91, 0x09}, "ATTiny26"},
      {{0x1E, 0x98, 0x01}, "ATMega2560"}, {{0x1E, 0xA8, 0x03}, "ATMega2564RFR2"},
      {{0x1E, 0x98, 0x03}, ""},           {{0x1E, 0x96, 0x09}, ""},
      {{0x1F, 0x93, 0x07}, ""},           {{0x1E, 0x07, 0x93}, ""},
      {{0xFF, 0xFF, 0xFF}, ""},           {{0x00, 0x00, 0x00}, ""},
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
