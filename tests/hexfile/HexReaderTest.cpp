// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"
#include "tests/hexfile/StoredBytes.h"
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

struct ReadCase {
  std::string name;
  std::string text;
  std::int64_t capacity;
  HexLoadResult expected;
  std::vector<Stored> stored;  // every other byte reads 0xFF; not checked for a refused file
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.name;
}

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
  using enum HexRefusal;
  const std::vector<std::uint8_t> sixteen = Sequence(0, 16);
  const std::string record = Rec("10000000" + kSixteen);
  return {
      {"DataThenEnd", record + kEnd, kSmall, {16, 0}, {{0, sixteen}}},
      {"EndRecordFirst", kEnd + "\n" + record, kSmall, {0, 0}, {}},
      {"NoEndRecord", Rec("10001000" + kSixteen), kSmall, {0, 0, NoEndRecord}, {}},
      {"BaseRecordWithoutEndRecord", ":020000040001F9\n", kLarge, {0, 0, NoEndRecord}, {}},
      {"EmptyText", "", kSmall, {0, 0, Empty}, {}},
      {"NothingButAByteOrderMarkAndBlanks", "\xEF\xBB\xBF\r\n \t\n\n\t", kSmall, {0, 0, Empty}, {}},
      {"RemarkAmongBlankLinesIsNoRecord",
       "\xEF\xBB\xBF\r\n\n; build 7\n \t\n",
       kSmall,
       {0, 3, NotARecord},
       {}},
      {"DescendingRecordsGiveTheHighestEnd",
       Rec("10010000" + kSixteen) + record + kEnd,
       kSmall,
       {0x110, 0},
       {{0, sixteen}, {0x100, sixteen}}},
      {"ZeroLengthRecordAtTheEndKeepsTheLength",
       record + Rec("10004000" + kSixteen) + Rec("00001000") + kEnd,
       kSmall,
       {0x50, 0},
       {{0, sixteen}, {0x40, sixteen}}},
      {"ZeroLengthRecordAddsNothing",
       record + ":00012300DC\n" + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"RecordRunningPastTheCapacityGivesItsEnd",
       Rec("1003F800" + kSixteen) + kEnd,
       kSmall,
       {0x408, 0},
       {{0x3F8, Sequence(0, 8)}}},
      {"RecordAtCapacityStoresNothing", Rec("10040000" + kSixteen) + kEnd, kSmall, {0x410, 0}, {}},
      {"RecordBeyondCapacityBeforeOthersStillGivesItsEnd",
       Rec("10080000" + kSixteen) + record + kEnd,
       kSmall,
       {0x810, 0},
       {{0, sixteen}}},
      {"SegmentBase",
       ":020000021000EC\n" + record + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"LinearBase",
       ":020000040001F9\n" + record + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"LinearBaseReplacesSegmentBase",
       Rec("020000022000") + ":020000040001F9\n" + record + kEnd,
       kLarge,
       {0x10010, 0},
       {{0x10000, sixteen}}},
      {"LinearBaseFrom0x8000IsFarAboveTheMemory",
       Rec("020000048000") + record + kEnd,
       kLarge,
       {0x80000010LL, 0},
       {}},
      {"TopOfTheAddressSpaceDoesNotWrapToZero",
       Rec("02000004FFFF") + Rec("10FFF800" + kSixteen) + kEnd,
       kSmall,
       {0x100000008LL, 0},
       {}},
      {"AnyDataIsBeyondACapacityOfZero", record + kEnd, 0, {16, 0}, {}},
      {"WrongChecksumRefusesTheFile",
       ":10000000" + kSixteen + "00\n" + kEnd,
       kSmall,
       {0, 1, WrongChecksum},
       {}},
      {"WrongChecksumOfTheEndRecord", record + ":00000001FE\n", kSmall, {0, 2, WrongChecksum}, {}},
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
      {"CrOnlyLineEnds",
       ":10000000000102030405060708090A0B0C0D0E0F78\r:10001000000102030405060708090A0B0C0D0E0F68"
       "\r:00000001FF\r",
       kSmall,
       {0x20, 0},
       {{0, sixteen}, {0x10, sixteen}}},
      {"EveryKindOfLineEndCountsOneLine",
       "\r\n\n\r" + record + ":GG\n" + kEnd,
       kSmall,
       {0, 5, InvalidLine},
       {}},
      {"ByteOrderMarkBeforeTheFirstRecord",
       "\xEF\xBB\xBF" + record + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"BlanksAfterTheEndRecordAreNotRead",
       record + kEnd + "  \t",
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"StartAddressRecordsAreSkipped",
       Rec("0400000300001234") + record + Rec("0400000500001234") + kEnd,
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"RecordOf255BytesTakenWhole",
       Rec("FF000000" + Repeat("A5", 255)) + kEnd,
       kSmall,
       {255, 0},
       {{0, std::vector<std::uint8_t>(255, 0xA5)}}},
      {"LongTextAfterTheChecksumOfALaterRecord",
       record + std::string(record).insert(43, "  ; boot " + Repeat("x", 2000)) + kEnd,
       kSmall,
       {0, 2, InvalidLine},
       {}},
      {"TextAfterTheChecksumAtTheEndOfTheText",
       record + ":10001000" + kSixteen + "68;",
       kSmall,
       {0, 2, InvalidLine},
       {}},
      {"LinesAfterTheEndRecordAreIgnored",
       record + kEnd + "\n:GG\n" + Rec("10040000" + kSixteen),
       kSmall,
       {16, 0},
       {{0, sixteen}}},
      {"NonHexDigitInData",
       record + ":10001000G00102030405060708090A0B0C0D0E0F68\n" + kEnd,
       kSmall,
       {0, 2, InvalidLine},
       {}},
      {"RecordShorterThanItsCount",
       "\r\n" + Rec("00000000") + ":10000000FFFF\r\n" + kEnd,
       kSmall,
       {0, 3, InvalidLine},
       {}},
      {"RecordWithoutChecksum",
       ":10000000" + kSixteen + "\n" + kEnd,
       kSmall,
       {0, 1, InvalidLine},
       {}},
      {"BareColon", ":\n" + kEnd, kSmall, {0, 1, InvalidLine}, {}},
      {"BlankInsideRecord",
       ":10000000 00102030405060708090A0B0C0D0E0F78\n" + kEnd,
       kSmall,
       {0, 1, InvalidLine},
       {}},
      {"BaseRecordWithoutItsValue", ":00000004FC\n" + kEnd, kLarge, {0, 1, InvalidLine}, {}},
      {"BaseRecordOfThreeBytes", Rec("03000004000100") + kEnd, kLarge, {0, 1, InvalidLine}, {}},
  };
}

std::vector<std::uint8_t> ExpectedImage(const ReadCase& c) {
  return ImageHolding(c.capacity, c.stored);
}

class HexReadTable : public ::testing::TestWithParam<ReadCase> {};

// The text in memory and the same text in a file read alike.
TEST_P(HexReadTable, TextAndFileGiveTheLengthAndTheImage) {
  const ReadCase& c = GetParam();
  std::vector<std::uint8_t> fromText(static_cast<std::size_t>(c.capacity), 0x55);
  std::vector<std::uint8_t> fromFile(fromText);
  TempPath file;
  std::ofstream(file.path(), std::ios::binary) << c.text;

  EXPECT_EQ(ParseHexImage(c.text, fromText.data(), c.capacity), c.expected);
  EXPECT_EQ(LoadHexImage(file.path(), fromFile.data(), c.capacity), c.expected);
  if (c.expected.refusal == HexRefusal::None) {
    EXPECT_EQ(fromText, ExpectedImage(c));
    EXPECT_EQ(fromFile, ExpectedImage(c));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HexReadTable, ::testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return info.param.name; });

// Nothing but a regular file is read, and a file too large for an image is refused by its
// size alone; either way the image keeps what it held.
TEST(LoadHexImage, WhatIsNoImageFileIsRefusedAtOnceAndLeavesTheImage) {
  TempPath missing("-missing");
  TempPath fifo("-fifo");
  ASSERT_EQ(::mkfifo(fifo.path().c_str(), 0600), 0);
  TempPath large("-large");
  std::ofstream(large.path()).close();
  std::filesystem::resize_file(large.path(), kLargestImageText + 1);
  TempPath unreadable("-unreadable");
  std::ofstream(unreadable.path()) << ":00000001FF\n";
  std::filesystem::permissions(unreadable.path(), std::filesystem::perms::none);
  struct Case {
    std::filesystem::path name;
    HexRefusal refusal;
  };
  std::vector<Case> cases = {
      {missing.path(), HexRefusal::NoSuchFile},
      {missing.path() / "below", HexRefusal::NoSuchFile},
      {std::filesystem::temp_directory_path(), HexRefusal::NotRegularFile},
      {fifo.path(), HexRefusal::NotRegularFile},
      {"/dev/zero", HexRefusal::NotRegularFile},
      {large.path(), HexRefusal::TooLarge},
  };
  // Root reads whatever the permissions say.
  if (::geteuid() != 0) {
    cases.push_back({unreadable.path(), HexRefusal::PermissionDenied});
  }
  for (const Case& c : cases) {
    std::vector<std::uint8_t> image(64, 0x55);
    EXPECT_EQ(LoadHexImage(c.name, image.data(), 64),
              (HexLoadResult{.length = 0, .invalidLine = 0, .refusal = c.refusal}))
        << c.name;
    EXPECT_EQ(image, std::vector<std::uint8_t>(64, 0x55)) << c.name;
  }
}

// Standard input may be a pipe or a device: it is read to its end, but only up to the bound.
TEST(ReadHexImage, ReadsADescriptorToItsEndAndGivesUpAnEndlessOneAtTheBound) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const std::string text = ":0400000001020304F2\r\n:00000001FF\r\n";
  ASSERT_EQ(::write(pipeEnds[1], text.data(), text.size()), ssize_t(text.size()));
  ::close(pipeEnds[1]);
  std::vector<std::uint8_t> image(64);
  EXPECT_EQ(ReadHexImage(pipeEnds[0], image.data(), 64), (HexLoadResult{4, 0}));
  EXPECT_EQ(image[3], 0x04);
  ::close(pipeEnds[0]);

  const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(zero, 0);
  EXPECT_EQ(ReadHexImage(zero, image.data(), 64).refusal, HexRefusal::TooLarge);
  ::close(zero);
}

// A descriptor's text longer than the first room it is read into comes whole, however often the
// room grows.
TEST(ReadHexImage, ReadsADescriptorLongerThanItsFirstRoomWhole) {
  std::vector<std::uint8_t> image(kLarge);
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
  }
  TempPath file;
  {
    std::ofstream out(file.path(), std::ios::binary);
    ASSERT_TRUE(WriteHexImage(out, image.data(), kLarge));
  }
  const int descriptor = ::open(file.path().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  std::vector<std::uint8_t> back(kLarge);
  EXPECT_EQ(ReadHexImage(descriptor, back.data(), kLarge), (HexLoadResult{kLarge, 0}));
  ::close(descriptor);
  EXPECT_EQ(back, image);
}

}  // namespace
}  // namespace quintarel
