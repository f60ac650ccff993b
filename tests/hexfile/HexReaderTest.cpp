#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

// The record line of `fields` (byte count to last data byte, as digits) with its checksum.
std::string Rec(const std::string& fields) {
  unsigned sum = 0;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    sum += static_cast<unsigned>(std::stoul(fields.substr(i, 2), nullptr, 16));
  }
  const char* digits = "0123456789ABCDEF";
  const unsigned checksum = (0x100 - (sum & 0xFF)) & 0xFF;
  return ":" + fields + digits[checksum >> 4] + digits[checksum & 0x0F] + "\n";
}

const std::string kSixteen = "000102030405060708090A0B0C0D0E0F";
const std::string kEnd = ":00000001FF";

std::vector<std::uint8_t> Sequence(int first, int count) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(first + i));
  }
  return bytes;
}

struct Stored {
  std::int64_t address;
  std::vector<std::uint8_t> bytes;
};

struct ReadCase {
  std::string name;
  std::string text;
  std::int64_t capacity;
  HexLoadResult expected;
  std::vector<Stored> stored;  // every other byte reads 0xFF; not checked for a malformed file
};

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

constexpr std::int64_t kSmall = 1024;
constexpr std::int64_t kLarge = 131072;

std::vector<ReadCase> ReadCases() {
  const std::vector<std::uint8_t> sixteen = Sequence(0, 16);
  return {
      {"DataThenEnd", Rec("10000000" + kSixteen) + kEnd, kSmall, {16, 0}, {{0, sixteen}}},
      {"EndRecordFirst", kEnd + "\n" + Rec("10000000" + kSixteen), kSmall, {0, 0}, {}},
      {"NoEndRecord", Rec("10001000" + kSixteen), kSmall, {kSmall + 1, 0}, {{0x10, sixteen}}},
      {"EmptyText", "", kSmall, {kSmall + 1, 0}, {}},
      {"DescendingRecordsGiveTheLastOnesEnd",
       Rec("10010000" + kSixteen) + Rec("10000000" + kSixteen) + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}, {0x100, sixteen}}},
      {"RecordCutAtCapacity",
       Rec("1003F800" + kSixteen) + kEnd,
       kSmall,
       {kSmall, 0},
       {{0x3F8, Sequence(0, 8)}}},
      {"RecordAtCapacityStoresNothing", Rec("10040000" + kSixteen) + kEnd, kSmall, {kSmall, 0}, {}},
      {"RecordBeyondCapacityGivesItsStart",
       Rec("10080000" + kSixteen) + kEnd,
       kSmall,
       {0x800, 0},
       {}},
      {"SegmentBase",
       ":020000021000EC\n" + Rec("10000000" + kSixteen) + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"LinearBase",
       ":020000040001F9\n" + Rec("10000000" + kSixteen) + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"LinearBaseReplacesSegmentBase",
       Rec("020000022000") + ":020000040001F9\n" + Rec("10000000" + kSixteen) + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"WrongChecksumIsStoredAnyway",
       ":10000000" + kSixteen + "00\n" + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"LowerCaseDigits",
       ":10000000000102030405060708090a0b0c0d0e0f78\n:00000001ff",
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"CrLfLineEnds",
       ":10000000000102030405060708090A0B0C0D0E0F78\r\n:00000001FF\r\n",
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"BlankTextAndIndentedLinesAreSkipped",
       " " + Rec("10000000" + kSixteen) + "\n; remark\n" + Rec("10002000" + kSixteen) + kEnd,
       kSmall,
       {0x30, 0},
       {{0x20, sixteen}}},
      {"ZeroByteCountGivesItsAddress",
       Rec("10000000" + kSixteen) + ":00012300DC\n" + kEnd,
       kSmall,
       {0x123, 0},
       {{0, sixteen}}},
      {"StartAddressRecordsAreSkipped",
       Rec("0400000300001234") + Rec("10000000" + kSixteen) + Rec("0400000500001234") + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"RecordOf255BytesTakenWhole",
       Rec("FF000000" + Repeat("A5", 255)) + kEnd,
       kSmall,
       {255, 0},
       {{0, std::vector<std::uint8_t>(255, 0xA5)}}},
      {"CharactersAfterTheChecksumAreIgnored",
       Rec("10000000" + kSixteen).insert(43, "  ; boot " + Repeat("x", 2000)) + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"BytesBelowAddressZeroAreSkipped",
       Rec("02000004FFFF") + Rec("10FFF800" + kSixteen) + kEnd,
       kSmall,
       {8, 0},
       {{0, Sequence(8, 8)}}},
      {"LengthBelowZeroIsReported",
       Rec("020000048000") + Rec("10000000" + kSixteen) + kEnd,
       kLarge,
       {-0x80000000LL + 16, 0},
       {}},
      {"LinesAfterTheEndRecordAreIgnored",
       Rec("10000000" + kSixteen) + kEnd + "\n:GG\n" + Rec("10040000" + kSixteen),
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"NothingAtCapacityZero", Rec("10000000" + kSixteen) + kEnd, 0, {0, 0}, {}},
      {"NonHexDigitInData",
       Rec("10000000" + kSixteen) + ":10001000G00102030405060708090A0B0C0D0E0F68\n" + kEnd,
       kSmall,
       {0, 2},
       {}},
      {"RecordShorterThanItsCount",
       "; build 7\r\n" + Rec("00000000") + ":10000000FFFF\r\n" + kEnd,
       kSmall,
       {0, 3},
       {}},
      {"RecordWithoutChecksum", ":10000000" + kSixteen + "\n" + kEnd, kSmall, {0, 1}, {}},
      {"BareColon", ":\n" + kEnd, kSmall, {0, 1}, {}},
      {"BlankInsideRecord",
       ":10000000 00102030405060708090A0B0C0D0E0F78\n" + kEnd,
       kSmall,
       {0, 1},
       {}},
      {"BaseRecordWithoutItsValue", ":00000004FC\n" + kEnd, kLarge, {0, 1}, {}},
  };
}

std::vector<std::uint8_t> ExpectedImage(const ReadCase& c) {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(c.capacity), 0xFF);
  for (const Stored& s : c.stored) {
    std::copy(s.bytes.begin(), s.bytes.end(), image.begin() + s.address);
  }
  return image;
}

class HexReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(HexReadTable, TextAndStreamGiveTheLengthAndTheImage) {
  const ReadCase& c = GetParam();
  std::vector<std::uint8_t> fromText(static_cast<std::size_t>(c.capacity), 0x55);
  std::vector<std::uint8_t> fromStream(fromText);
  std::istringstream stream(c.text);

  EXPECT_EQ(ParseHexImage(c.text, fromText.data(), c.capacity), c.expected);
  EXPECT_EQ(ReadHexImage(stream, fromStream.data(), c.capacity), c.expected);
  if (c.expected.invalidLine == 0) {
    EXPECT_EQ(fromText, ExpectedImage(c));
    EXPECT_EQ(fromStream, ExpectedImage(c));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HexReadTable, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

TEST(LoadHexImage, FileThatCannotBeReadGivesZeroAndLeavesTheImage) {
  TempPath missing;
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (const std::filesystem::path& name : {missing.path(), folder}) {
    std::vector<std::uint8_t> image(64, 0x55);
    EXPECT_EQ(LoadHexImage(name, image.data(), 64), HexLoadResult{}) << name;
    EXPECT_EQ(image, std::vector<std::uint8_t>(64, 0x55)) << name;
  }
}

}  // namespace
}  // namespace quintarel
