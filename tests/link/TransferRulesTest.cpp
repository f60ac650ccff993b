#include <gtest/gtest.h>

#include <limits>

#include "link/TransferRules.h"

namespace quintarel {
namespace {

TEST(TransferRules, WriteLengthsRoundUpToWholePagesAndProgressRoundsDown) {
  const struct {
    std::int32_t length;
    std::int32_t pageSize;  // flash: words; EEPROM: bytes
    std::int32_t flashLength, flashMax, eepromLength, eepromMax;
  } cases[] = {
      {16, 64, 128, 0, 128, 0},                             // one short record fills one flash page
      {10, 4, 16, 1, 16, 2},                                // EEPROM rounds to twice its page size
      {128, 64, 128, 1, 128, 2},                            // already whole
      {129, 64, 256, 1, 256, 2}, {100, 0, 100, 0, 100, 0},  // no device: no page size, no division
      {0, 32, 0, 0, 0, 0},       {-8, 32, 0, 0, 0, 0},      // data beyond 2 GB
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " over " << c.pageSize);
    EXPECT_EQ(FlashWriteLength(c.length, c.pageSize), c.flashLength);
    EXPECT_EQ(FlashProgressMax(c.length, c.pageSize), c.flashMax);
    EXPECT_EQ(EepromWriteLength(c.length, c.pageSize), c.eepromLength);
    EXPECT_EQ(EepromProgressMax(c.length, c.pageSize), c.eepromMax);
  }
}

TEST(TransferRules, ImageLengthAnswers) {
  constexpr std::int32_t kCapacity = 8192;
  const struct {
    std::int32_t length;
    std::int32_t capacity;
    ImageAnswer write, verify;
    std::int32_t verifyLength;
  } cases[] = {
      {kCapacity, kCapacity, ImageAnswer::Transfer, ImageAnswer::Transfer, kCapacity},
      {kCapacity + 1, kCapacity, ImageAnswer::TooLarge, ImageAnswer::Transfer, kCapacity},
      {1, kCapacity, ImageAnswer::Transfer, ImageAnswer::Transfer, 1},
      {0, kCapacity, ImageAnswer::Empty, ImageAnswer::Empty, 0},
      {-1, kCapacity, ImageAnswer::TooLarge, ImageAnswer::TooLarge, 0},
      {std::numeric_limits<std::int32_t>::min(), kCapacity, ImageAnswer::TooLarge,
       ImageAnswer::TooLarge, 0},
      {100, 0, ImageAnswer::TooLarge, ImageAnswer::TooLarge, 0},  // no device chosen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " into " << c.capacity);
    EXPECT_EQ(CheckWriteLength(c.length, c.capacity), c.write);
    EXPECT_EQ(CheckVerifyLength(c.length, c.capacity), c.verify);
    EXPECT_EQ(VerifyLength(c.length, c.capacity), c.verifyLength);
  }
}

}  // namespace
}  // namespace quintarel
