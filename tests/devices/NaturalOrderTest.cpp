// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "devices/NaturalOrder.h"

namespace quintarel {
namespace {

TEST(NaturalOrder, DigitRunsCompareAsNumbersAndTheRestByLetter) {
  const struct {
    const char* first;
    const char* later;
  } cases[] = {
      {"ATMega8", "ATMega16"},       // 8 before 16, where text order has it after
      {"ATMega16", "ATMega162"},     // a shorter name before the longer it begins
      {"ATMega16U2", "ATMega16U4"},  // the digit run after the letters counts too
      {"ATMega8U2", "ATMega16U2"},   // the first run decides before the rest
      {"ATMega48P", "ATMega48PB"},   // a name before its longer twin
      {"AT90PWM2B", "AT90PWM216"},   // 2 before 216, whatever follows the 2
      {"AT90CAN128", "ATMega8"},     // a digit before a letter
      {"ATMega2560", "ATTiny12"},    // letters in order: M before T
      {"attiny85", "ATTiny841"},     // letters in any case alike
      {"ATMega08", "ATMega9"},       // leading zeros count for nothing
      {"ATTINY85", "ATTiny85"},      // names that differ only in case keep an order
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " < " + c.later);
    EXPECT_TRUE(NaturalLess(c.first, c.later));
    EXPECT_FALSE(NaturalLess(c.later, c.first));
  }
  EXPECT_FALSE(NaturalLess("ATMega8", "ATMega8"));
}

}  // namespace
}  // namespace quintarel
