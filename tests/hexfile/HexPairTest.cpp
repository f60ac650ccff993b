// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string_view>

#include "hexfile/HexPair.h"

namespace quintarel {
namespace {

struct PairCase {
  std::string_view line;
  std::size_t position;
  int value;
};

TEST(HexPairValue, ReadsDigitPairsAndRefusesWhatIsNoPair) {
  const PairCase cases[] = {
      {"00", 0, 0},    {"FF", 0, 255},  {":10A5", 3, 0xA5},
      {"9A", 0, 0x9A}, {"fe", 0, 0xFE},  // lower case as its upper-case twin
      {"0G", 0, -1},   {"G0", 0, -1},   {" 1", 0, -1},
      {"1:", 0, -1},   {"ABC", 2, -1},  // one character left
      {"AB", 2, -1},                    // past the end
      {"", 0, -1},
  };
  for (const PairCase& c : cases) {
    EXPECT_EQ(HexPairValue(c.line, c.position), c.value) << c.line << " at " << c.position;
  }
}

}  // namespace
}  // namespace quintarel
