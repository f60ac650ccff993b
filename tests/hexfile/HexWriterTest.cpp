// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "hexfile/HexListing.h"
#include "hexfile/HexRecord.h"
#include "hexfile/HexWriter.h"

namespace quintarel {
namespace {

std::string Written(const std::vector<std::uint8_t>& image) {
  std::ostringstream out;
  EXPECT_TRUE(WriteHexImage(out, image.data(), static_cast<std::int64_t>(image.size())));
  return out.str();
}

std::vector<std::string> SplitAtLf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(FormatHexRecord, GivesTheKnownLines) {
  struct Case {
    std::uint16_t address;
    std::uint8_t first;
    std::uint8_t step;
    const char* line;
  };
  const Case cases[] = {
      {0x0000, 0xFF, 0, ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00"},
      {0x0010, 0xFF, 0, ":10001000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0"},
      {0x0100, 0x00, 1, ":10010000000102030405060708090A0B0C0D0E0F77"},
      {0xFFF0, 0xF0, 1, ":10FFF000F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF89"},
  };
  for (const Case& c : cases) {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
      bytes[i] = static_cast<std::uint8_t>(c.first + i * c.step);
    }
    const std::string line = FormatHexRecord(c.address, bytes);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.size(), kHexRecordLength);
  }
}

// The first linear record clears the segment base first, as avr-objcopy writes it too.
TEST(FormatBlockAddressRecords, SegmentRecordsInTheFirstMegabyteLinearBeyond) {
  using Records = std::vector<std::string>;
  EXPECT_EQ(FormatBlockAddressRecords(1), Records{":020000021000EC"});
  EXPECT_EQ(FormatBlockAddressRecords(15), Records{":02000002F0000C"});
  EXPECT_EQ(FormatBlockAddressRecords(16), (Records{":020000020000FC", ":020000040010EA"}));
  EXPECT_EQ(FormatBlockAddressRecords(17), Records{":020000040011E9"});
}

TEST(WriteHexImage, BlankMemoriesGiveTheKnownFiles) {
  struct Case {
    std::size_t size;
    std::size_t fileBytes;
    const char* lastRecord;
  };
  const Case cases[] = {
      {1024, 2827, ":1003F000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0D"},
      {64, 187, ":10003000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFD0"},
  };
  for (const Case& c : cases) {
    const std::string text = Written(std::vector<std::uint8_t>(c.size, 0xFF));
    const std::vector<std::string> lines = SplitAtLf(text);
    EXPECT_EQ(text.size(), c.fileBytes);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    ASSERT_EQ(lines.size(), c.size / 16 + 1);
    EXPECT_EQ(lines[lines.size() - 2], c.lastRecord);
    EXPECT_EQ(lines.back(), kHexEndRecord);
    EXPECT_TRUE(text.ends_with("\n:00000001FF")) << "no line end after the end record";
  }
}

TEST(WriteHexImage, AboveSixtyFourKilobytesEachBlockGetsItsBaseRecord) {
  std::vector<std::uint8_t> image(131072, 0xFF);
  image[0x10000] = 0x12;
  const std::vector<std::string> lines = ListHexImage(image.data(), 131072);

  ASSERT_EQ(lines.size(), 8192u + 2);
  EXPECT_EQ(lines[4095], ":10FFF000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF11");
  EXPECT_EQ(lines[4096], ":020000021000EC");
  EXPECT_EQ(lines[4097], ":1000000012FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFED");
  EXPECT_EQ(lines.back(), kHexEndRecord);
  EXPECT_EQ(SplitAtLf(Written(image)), lines) << "the listing is the file, line by line";
}

TEST(WriteHexImage, EmptyMemoryGivesTheEndRecordAlone) {
  EXPECT_EQ(Written({}), ":00000001FF");
}

// Takes `room` characters, then refuses every further one, as a full disk does.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    if (room_ == 0) {
      return traits_type::eof();
    }
    --room_;
    return traits_type::not_eof(c);
  }

 private:
  std::size_t room_;
};

TEST(WriteHexImage, ReportsAWriteThatDidNotSucceed) {
  const std::vector<std::uint8_t> image(1024, 0xFF);
  for (const std::size_t room : {std::size_t{0}, std::size_t{43}, std::size_t{2826}}) {
    FullAfter sink(room);
    std::ostream out(&sink);
    EXPECT_FALSE(WriteHexImage(out, image.data(), 1024)) << "room for " << room;
  }
  FullAfter roomy(2827);
  std::ostream out(&roomy);
  EXPECT_TRUE(WriteHexImage(out, image.data(), 1024));
}

}  // namespace
}  // namespace quintarel
