// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "operations/HexText.h"

namespace quintarel {
namespace {

using enum ByteTextProblem;

TEST(ReadByteText, TakesExactlyTwoHexadecimalDigitsAndRefusesEverythingElseWhole) {
  const struct {
    const char* text;
    std::optional<int> value;
    ByteTextProblem problem = {};
  } cases[] = {
      {"D9", 0xD9},
      {"d9", 0xD9},
      {"dF", 0xDF},
      {"00", 0x00},
      {" D9 ", 0xD9},
      {"\tD9", 0xD9},
      {"", std::nullopt, Empty},
      {"  ", std::nullopt, Empty},
      {"D", std::nullopt, OneDigit},
      {" 5 ", std::nullopt, OneDigit},
      {"1FF", std::nullopt, TooManyDigits},
      {"0D9", std::nullopt, TooManyDigits},
      {"7Fabzzq", std::nullopt, NotHexDigit},
      {"1FX", std::nullopt, NotHexDigit},
      {"G0", std::nullopt, NotHexDigit},
      {"0G", std::nullopt, NotHexDigit},
      {"0x", std::nullopt, NotHexDigit},
      {"0xD9", std::nullopt, NotHexDigit},
      {"D 9", std::nullopt, NotHexDigit},
      {"D9\n", std::nullopt, NotHexDigit},
      {"\xC3\x84", std::nullopt, NotHexDigit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.text) + '"');
    const ByteTextReading reading = ReadByteText(c.text);
    ASSERT_EQ(reading.value.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(*reading.value, *c.value);
    } else {
      EXPECT_EQ(reading.problem, c.problem);
    }
  }
}

TEST(HexByteText, GivesTwoUpperCaseDigitsThatReadBackToTheSameByteInEitherCase) {
  EXPECT_EQ(HexByteText(0), "00");
  EXPECT_EQ(HexByteText(10), "0A");
  EXPECT_EQ(HexByteText(0xA5), "A5");
  EXPECT_EQ(HexByteText(255), "FF");
  for (int value = 0; value < 256; ++value) {
    std::string text = HexByteText(std::uint8_t(value));
    EXPECT_EQ(ReadByteText(text).value, value) << text;
    for (char& c : text) {
      c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(ReadByteText(text).value, value) << text;
  }
}

}  // namespace
}  // namespace quintarel
