// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "operations/HexText.h"
#include "ui/ByteEditorRules.h"

namespace quintarel {
namespace {

struct ReadCase {
  const char* text;
  int value;
  bool valid;
};

TEST(ReadHexByteTest, AcceptsOnlyUpperCaseDigitsOfTheFirstTwoCharacters) {
  const ReadCase cases[] = {
      {"7F", 0x7F, true},  {"0A", 10, true},         {"FF", 255, true},  {"00", 0, true},
      {"1FX", 0x1F, true}, {"7f", 255, false},       {"f7", 255, false}, {"5", 255, false},
      {"", 255, false},    {" 5", 255, false},       {"5 ", 255, false}, {"G0", 255, false},
      {"0G", 255, false},  {"\xC3\x84", 255, false},
  };
  for (const ReadCase& c : cases) {
    const HexByteReading reading = ReadHexByte(c.text);
    EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(reading.valid, c.valid) << '"' << c.text << '"';
  }
}

TEST(HexByteTextTest, GivesTwoUpperCaseDigitsThatReadBackToTheSameByte) {
  EXPECT_EQ(HexByteText(0), "00");
  EXPECT_EQ(HexByteText(10), "0A");
  EXPECT_EQ(HexByteText(0xA5), "A5");
  EXPECT_EQ(HexByteText(255), "FF");
  for (int value = 0; value < 256; ++value) {
    const HexByteReading reading = ReadHexByte(HexByteText(std::uint8_t(value)));
    EXPECT_TRUE(reading.valid);
    EXPECT_EQ(reading.value, value);
  }
}

}  // namespace
}  // namespace quintarel
