// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string_view>

#include "operations/ChipIdentity.h"

namespace quintarel {
namespace {

TEST(ChipIdentity, SignatureNamesAChipOnlyAmongThoseOffered) {
  constexpr std::string_view kSmallList[] = {"ATMega8", "ATTiny13"};
  using Outcome = ChipIdentity::Outcome;
  const struct {
    std::array<std::uint8_t, 3> signature;
    std::span<const std::string_view> offered;
    Outcome outcome;
    const char* device;
  } cases[] = {
      {{0x1E, 0x93, 0x07}, {}, Outcome::Found, "ATMega8"},
      {{0x1E, 0x93, 0x07}, kSmallList, Outcome::Found, "ATMega8"},
      {{0x1E, 0x95, 0x0F}, {}, Outcome::Found, "ATMega328P"},
      {{0x1E, 0x95, 0x0F}, kSmallList, Outcome::NotInTable, nullptr},  // not listed
      {{0x1E, 0x55, 0xAA}, {}, Outcome::NotInTable, nullptr},
      {{0xFF, 0xFF, 0xFF}, {}, Outcome::ForeignMaker, nullptr},  // no chip answers as FF
      {{0x00, 0x93, 0x07}, {}, Outcome::ForeignMaker, nullptr},
  };
  for (const auto& c : cases) {
    const ChipIdentity identity = IdentifyChip(c.signature, c.offered);
    EXPECT_EQ(identity.outcome, c.outcome) << int(c.signature[1]);
    EXPECT_EQ(identity.device != nullptr ? identity.device->name : std::string_view{},
              c.device != nullptr ? std::string_view(c.device) : std::string_view{});
  }
}

}  // namespace
}  // namespace quintarel
