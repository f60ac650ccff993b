// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hexfile/HexPair.h"
#include "hexfile/HexPairRun.h"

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

// Runs decoded eight pairs at a time, one by one, and both: every character at every place gives
// what HexPairValue reads pair by pair, and a run is refused exactly when one pair is no pair.
TEST(DecodeHexPairs, AgreesWithHexPairValueForEveryCharacterAtEveryPlace) {
  const std::string digits = "0123456789abcdefABCDEF";
  for (const int pairs : {1, 7, 8, 9, 16, 20}) {
    std::string base;
    for (int i = 0; i < 2 * pairs; ++i) {
      base += digits[std::size_t(i) % digits.size()];
    }
    for (std::size_t place = 0; place < base.size(); ++place) {
      for (int character = 0; character < 256; ++character) {
        std::string run = base;
        run[place] = char(character);
        bool expectedValid = true;
        unsigned expectedSum = 0;
        std::vector<std::uint8_t> expected;
        for (int k = 0; k < pairs; ++k) {
          const int value = HexPairValue(run, 2 * std::size_t(k));
          expectedValid = expectedValid && value >= 0;
          expected.push_back(std::uint8_t(value));
          expectedSum += unsigned(value);
        }
        std::vector<std::uint8_t> bytes(std::size_t(pairs), 0x55);
        unsigned sum = 7;
        ASSERT_EQ(DecodeHexPairs(run.data(), pairs, bytes.data(), sum), expectedValid)
            << pairs << " pairs, character " << character << " at " << place;
        if (expectedValid) {
          ASSERT_EQ(bytes, expected)
              << pairs << " pairs, character " << character << " at " << place;
          ASSERT_EQ(sum, 7 + expectedSum) << pairs << " pairs, character " << character;
        }
      }
    }
  }
}

// A record's longest run of its largest bytes: the sum gathered eight lanes at a time is whole.
TEST(DecodeHexPairs, SumsTheLongestRunOfTheLargestBytes) {
  const std::string run(2 * 259, 'F');
  std::vector<std::uint8_t> bytes(259);
  unsigned sum = 0;
  ASSERT_TRUE(DecodeHexPairs(run.data(), 259, bytes.data(), sum));
  EXPECT_EQ(sum, 259u * 255u);
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(259, 0xFF));
}

}  // namespace
}  // namespace quintarel
