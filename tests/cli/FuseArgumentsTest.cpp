// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "cli/FuseArguments.h"
#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

// The chips of the three kinds: a low fuse only, low and high, all three.
TEST(FuseArguments, InOrderEveryByteTheChipHasByNameAnyOfThem) {
  const struct {
    const char* chip;
    FuseArguments given;
    std::string problem;
  } cases[] = {
      {"ATTiny12", {{0x62}}, ""},
      {"ATTiny12", {{0x62, 0xD9}}, "ATTiny12 has no high fuse byte HF"},
      {"ATTiny15L", {{std::nullopt, 0xD9}, true}, "ATTiny15L has no high fuse byte HF"},
      {"ATMega8", {{0xE4, 0xD9}}, ""},
      {"ATMega8", {{0xE4, 0xD9, 0xFF}}, "ATMega8 has no extended fuse byte EF"},
      {"ATMega8",
       {{std::nullopt, std::nullopt, 0xFF}, true},
       "ATMega8 has no extended fuse byte EF"},
      {"ATMega8",
       {{0xE4}},
       "ATMega8 has 2 fuse bytes, LF HF: give them all in this order, or name those to write, "
       "as hf=D9"},
      {"ATMega8", {{0xE4}, true}, ""},
      {"ATMega88", {{0x62, 0xDF, 0xF9}}, ""},
      {"ATMega88",
       {{0x62, 0xDF}},
       "ATMega88 has 3 fuse bytes, LF HF EF: give them all in this order, or name those to "
       "write, as hf=D9"},
      {"ATMega88", {{std::nullopt, std::nullopt, 0xF9}, true}, ""},
  };
  for (const auto& c : cases) {
    const DeviceEntry* chip = FindDeviceByName(c.chip);
    ASSERT_NE(chip, nullptr) << c.chip;
    EXPECT_EQ(FuseArgumentsProblem(*chip, c.given, "write"), c.problem) << c.chip;
  }
}

}  // namespace
}  // namespace quintarel
