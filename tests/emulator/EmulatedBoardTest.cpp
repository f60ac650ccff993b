// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "emulator/EmulatedBoard.h"
#include "tests/OpenFailureSaid.h"

namespace quintarel {
namespace {

TEST(BoardOptions, FrequenciesInHzKHzAndMHz) {
  const struct {
    const char* options;
    std::int32_t crystalHz, clockHz;
  } cases[] = {
      {"", 0, 0},
      {"crystal=16MHz", 16'000'000, 0},
      {"crystal=7.3728MHz", 7'372'800, 0},
      {"crystal=32.768kHz", 32'768, 0},
      {"clock=8MHz", 0, 8'000'000},
      {"clock=500000Hz", 0, 500'000},
      {"clock=100MHz", 0, 100'000'000},
  };
  for (const auto& c : cases) {
    OpenFailure reason;
    const std::optional<EmulatedBoard> board = ParseBoardOptions(c.options, reason);
    ASSERT_TRUE(board) << c.options << ": " << reason;
    EXPECT_EQ(board->crystalHz, c.crystalHz) << c.options;
    EXPECT_EQ(board->clockHz, c.clockHz) << c.options;
  }
}

TEST(BoardOptions, AnythingElseIsRefusedWithItsReason) {
  const std::string kNotAFrequency =
      "\" is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz";
  const struct {
    const char* options;
    std::string reason;
  } cases[] = {
      {"xtal=16MHz",
       "unknown board option \"xtal=16MHz\" (the options are crystal=FREQUENCY and "
       "clock=FREQUENCY)"},
      {"crystal",
       "unknown board option \"crystal\" (the options are crystal=FREQUENCY and "
       "clock=FREQUENCY)"},
      {"crystal=16mhz", "\"16mhz" + kNotAFrequency},
      {"crystal=16", "\"16" + kNotAFrequency},
      {"crystal=MHz", "\"MHz" + kNotAFrequency},
      {"crystal=0MHz", "\"0MHz" + kNotAFrequency},
      {"crystal=1.5Hz", "\"1.5Hz" + kNotAFrequency},
      {"crystal=1.2.3MHz", "\"1.2.3MHz" + kNotAFrequency},
      {"clock=100.000001MHz", "\"100.000001MHz" + kNotAFrequency},
      {"crystal=-8MHz", "\"-8MHz" + kNotAFrequency},
      {"crystal=16MHz,crystal=8MHz", "the board option crystal is given twice"},
      {"crystal=16MHz,", "a board option is missing after the last comma"},
      {"crystal=16MHz,clock=8MHz",
       "a board drives XTAL1 from a crystal or from a clock, not from both"},
  };
  for (const auto& c : cases) {
    OpenFailure reason;
    EXPECT_FALSE(ParseBoardOptions(c.options, reason)) << c.options;
    EXPECT_EQ(Said(reason), c.reason) << c.options;
  }
}

}  // namespace
}  // namespace quintarel
