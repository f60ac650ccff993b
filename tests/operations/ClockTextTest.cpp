// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "operations/ClockText.h"

namespace quintarel {
namespace {

TEST(ClockText, FrequenciesKeepTheirDigitsWithAPoint) {
  const struct {
    std::int32_t hz;
    const char* text;
  } cases[] = {{1'000'000, "1 MHz"}, {9'600'000, "9.6 MHz"}, {250'000, "250 kHz"},
               {2'000, "2 kHz"},     {32'768, "32.768 kHz"}, {1'250'000, "1250 kHz"},
               {128'000, "128 kHz"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FrequencyText(c.hz), c.text);
  }
}

TEST(ClockText, AClockNamesItsSourceItsDividerAndOnChipItsFrequency) {
  const struct {
    ClockSource clock;
    const char* text;
  } cases[] = {
      {{ClockKind::InternalRc, 8'000'000, 8}, "Internal RC oscillator 8 MHz, divided by 8: 1 MHz"},
      {{ClockKind::Crystal, 0, 8}, "External crystal or resonator, divided by 8"},
      {{ClockKind::Pll, 16'000'000}, "PLL 16 MHz"},
      {{ClockKind::Reserved}, "A reserved clock setting"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClockText(c.clock, Untranslated), c.text);
  }
}

}  // namespace
}  // namespace quintarel
