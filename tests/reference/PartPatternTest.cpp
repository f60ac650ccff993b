// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/reference/PartPattern.h"

namespace quintarel {
namespace {

struct PatternCase {
  const char* pattern;
  Frame frame;
  bool accepts;
  std::uint32_t address;
  std::uint8_t input;
};

class PatternReading : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternReading, BitsMeanWhatTheirPlaceSays) {
  const PatternCase& c = GetParam();
  const PartPattern pattern = PartPattern::Parse(c.pattern);
  EXPECT_EQ(pattern.Accepts(c.frame), c.accepts);
  EXPECT_EQ(pattern.AddressIn(c.frame), c.address);
  EXPECT_EQ(pattern.InputIn(c.frame), c.input);
}

INSTANTIATE_TEST_SUITE_P(
    CompactForms, PatternReading,
    ::testing::Values(
        // Address bits of the second byte count from 8, of the third from 0.
        PatternCase{
            "0010.0000--0000.0aaa--aaaa.aaaa--oooo.oooo", {0x20, 0x05, 0x81, 0x33}, true, 0x581, 0},
        PatternCase{
            "0010.0000--0000.0aaa--aaaa.aaaa--oooo.oooo", {0x20, 0x08, 0x00, 0x00}, false, 0, 0},
        PatternCase{
            "0011.0000--000x.xxxx--xxxx.xxaa--oooo.oooo", {0x30, 0x1F, 0xFE, 0x55}, true, 2, 0},
        PatternCase{"0100.1000--000x.xxxx--xxxa.aaaa--iiii.iiii",
                    {0x48, 0x00, 0xF3, 0xA5},
                    true,
                    0x13,
                    0xA5},
        // Data bits keep their place in whichever byte carries them; the fixed 1 is checked.
        PatternCase{
            "1010.1100--1111.1ii1--xxxx.xxxx--xxxx.xxxx", {0xAC, 0xFB, 0x12, 0x34}, true, 0, 0x02},
        PatternCase{
            "1010.1100--1111.1ii1--xxxx.xxxx--xxxx.xxxx", {0xAC, 0xFA, 0x00, 0x00}, false, 0, 0x02},
        PatternCase{
            "1010.1100--1010.0100--xxxx.xxxx--1111.1iii", {0xAC, 0xA4, 0x00, 0xFD}, true, 0, 0x05},
        PatternCase{"1010.1100--1010.0100--xxxx.xxxx--1111.1iii",
                    {0xAC, 0xA4, 0x00, 0xED},
                    false,
                    0,
                    0x05}));

TEST(PartPattern, OutputBitsAreTheReplysDataBits) {
  EXPECT_EQ(PartPattern::Parse("0101.1000--xxxx.xxxx--xxxx.xxxx--xxxx.xoox").OutputBits(), 0x06);
  EXPECT_EQ(PartPattern::Parse("0101.0000--0000.0000--xxxx.xxxx--oooo.oooo").OutputBits(), 0xFF);
}

TEST(PartPattern, RejectsWhatIsNotACompactForm) {
  for (const char* text :
       {"0010.0000--0000.0aaa--aaaa.aaaa--oooo.ooo", "0010.0000--0000.0aaa--aaaa.aaaa--oooo.oooo0",
        "0010.0000--0000.0aaa--aaaa.aaaa--oooo.ooz0",
        "0 0 1 0 0 0 0 0--0000.0aaa--aaaa.aaaa--oooo.oooo",
        "a010.0000--0000.0aaa--aaaa.aaaa--oooo.oooo"}) {
    EXPECT_THROW(PartPattern::Parse(text), std::invalid_argument) << text;
  }
}

TEST(PartPattern, FrameMatchesOnlyTheExpectedAddressAndData) {
  const PartPattern read = PartPattern::Parse("0010.0000--0000.000a--aaaa.aaaa--oooo.oooo");
  EXPECT_TRUE(FrameMatches(read, {0x20, 0x01, 0xFF, 0x00}, {.address = 0x1FF}));
  EXPECT_FALSE(FrameMatches(read, {0x20, 0x01, 0xFE, 0x00}, {.address = 0x1FF}));
  EXPECT_FALSE(FrameMatches(read, {0x20, 0x00, 0x00, 0x00}, {.address = 0x200}));  // no place
  EXPECT_FALSE(FrameMatches(read, {0x20, 0x00, 0x00, 0x00}, {.data = 1}));

  // A page write ignores the word within the page, but cannot carry it either.
  const PartPattern page = PartPattern::Parse("0100.1100--0000.000a--aaaa.xxxx--xxxx.xxxx");
  EXPECT_TRUE(FrameMatches(page, {0x4C, 0x01, 0xFF, 0x00}, {.address = 0x1F0}));
  EXPECT_FALSE(FrameMatches(page, {0x4C, 0x01, 0xFF, 0x00}, {.address = 0x1FF}));

  const PartPattern write = PartPattern::Parse("1100.0000--000x.xxxx--xaaa.aaaa--iiii.iiii");
  EXPECT_TRUE(FrameMatches(write, {0xC0, 0x00, 0x7F, 0x5A}, {0x7F, 0x5A}));
  EXPECT_FALSE(FrameMatches(write, {0xC0, 0x00, 0x7F, 0x5A}, {0x7F, 0xA5}));
  EXPECT_FALSE(FrameMatches(write, {0xC0, 0x20, 0x7F, 0x5A}, {0x7F, 0x5A}));
}

}  // namespace
}  // namespace quintarel
