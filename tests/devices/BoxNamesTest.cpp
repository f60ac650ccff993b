// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

TEST(BoxNames, NameAndParseRoundTripOverAllBoxes) {
  std::set<std::string> names;
  for (const ConfigByte byte : kConfigBytes) {
    for (int bit = 0; bit < 8; ++bit) {
      const std::string name = BoxName({byte, bit});
      names.insert(name);
      EXPECT_EQ(name.substr(0, 2), ConfigByteName(byte));
      EXPECT_EQ(ParseBoxName(name), (BitBox{byte, bit})) << name;
    }
  }
  EXPECT_EQ(names.size(), 32u);
  EXPECT_EQ(BoxName({ConfigByte::HF, 5}), "HF5");
  EXPECT_EQ(BoxName({ConfigByte::LB, 0}), "LB0");
}

TEST(BoxNames, ParseRejectsAnyOtherText) {
  for (const std::string_view text :
       {"", "HF", "HF8", "hf5", "HF55", "XX1", "LB-1", "F5", " HF5"}) {
    EXPECT_EQ(ParseBoxName(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace quintarel
