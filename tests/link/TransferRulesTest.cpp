// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "link/TransferRules.h"

namespace quintarel {
namespace {

TEST(TransferRules, FlashWriteLengthsRoundUpToWholePagesAndProgressRoundsDown) {
  const struct {
    std::int32_t length;
    std::int32_t pageSize;  // flash: words; EEPROM: bytes
    std::int32_t flashLength, flashMax, eepromMax;
  } cases[] = {
      {16, 64, 128, 0, 0},                        // one short record fills one flash page
      {10, 4, 16, 1, 2},                          // EEPROM steps a page at a time
      {128, 64, 128, 1, 2},                       // already whole
      {129, 64, 256, 1, 2}, {100, 0, 100, 0, 0},  // no device: no page size, no division
      {0, 32, 0, 0, 0},     {-8, 32, 0, 0, 0},    // data beyond 2 GB
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " over " << c.pageSize);
    EXPECT_EQ(FlashWriteLength(c.length, c.pageSize), c.flashLength);
    EXPECT_EQ(FlashProgressMax(c.length, c.pageSize), c.flashMax);
    EXPECT_EQ(EepromProgressMax(c.length, c.pageSize), c.eepromMax);
  }
}

TEST(TransferRules, ImageLengthAnswers) {
  constexpr std::int32_t kCapacity = 8192;
  const struct {
    std::int32_t length;
    std::int32_t capacity;
    ImageAnswer answer;
  } cases[] = {
      {kCapacity, kCapacity, ImageAnswer::Transfer},
      {kCapacity + 1, kCapacity, ImageAnswer::TooLarge},
      {1, kCapacity, ImageAnswer::Transfer},
      {0, kCapacity, ImageAnswer::Empty},
      {-1, kCapacity, ImageAnswer::TooLarge},
      {std::numeric_limits<std::int32_t>::min(), kCapacity, ImageAnswer::TooLarge},
      {100, 0, ImageAnswer::TooLarge},  // no device chosen
      {0, 0, ImageAnswer::Empty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " into " << c.capacity);
    EXPECT_EQ(CheckWriteLength(c.length, c.capacity), c.answer);
  }
}

}  // namespace
}  // namespace quintarel
