// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "hexfile/ImageFormats.h"
#include "hexfile/SRecord.h"
#include "tests/hexfile/StoredBytes.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

// The S-record line of `type` and `fields` (address and data, as digits) with its count and
// checksum.
std::string SRec(char type, const std::string& fields) {
  const unsigned count = unsigned(fields.size() / 2 + 1);
  unsigned sum = count;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    sum += static_cast<unsigned>(std::stoul(fields.substr(i, 2), nullptr, 16));
  }
  const char* digits = "0123456789ABCDEF";
  const unsigned checksum = ~sum & 0xFF;
  return std::string("S") + type + digits[count >> 4] + digits[count & 0x0F] + fields +
         digits[checksum >> 4] + digits[checksum & 0x0F] + "\n";
}

const std::string kEight = "0102030405060708";
const std::string kS9 = "S9030000FC\n";

struct SRecordCase {
  std::string name;
  std::string text;
  std::int64_t capacity;
  HexLoadResult expected;
  std::vector<Stored> stored;  // every other byte reads 0xFF; not checked for a refused text
};

void PrintTo(const SRecordCase& c, std::ostream* out) {
  *out << c.name;
}

HexLoadResult Length(std::int64_t length) {
  return {.length = length, .invalidLine = 0, .refusal = HexRefusal::None};
}

HexLoadResult Refusal(HexRefusal refusal, std::int64_t line = 0) {
  return {.length = 0, .invalidLine = line, .refusal = refusal};
}

std::vector<SRecordCase> SRecordCases() {
  using enum HexRefusal;
  const std::string first = SRec('1', "0000" + kEight);
  const std::string second = SRec('1', "0008" + kEight);
  // The longest record: a 32-bit address, 250 data bytes 1 to 250 and the checksum, 255 in all.
  std::string longData;
  for (int value = 1; value <= 250; ++value) {
    longData += "0123456789ABCDEF"[value >> 4];
    longData += "0123456789ABCDEF"[value & 0x0F];
  }
  const std::string longest = SRec('3', "00000000" + longData);
  std::string longestWithNonDigit = longest;
  longestWithNonDigit[12 + 2 * 200] = 'G';
  return {
      {"S1 records with an S9 end",
       first + second + kS9,
       64,
       Length(16),
       {{0, Sequence(1, 8)}, {8, Sequence(1, 8)}}},
      {"a header, a count record and an end, as srec_cat writes them",
       SRec('0', "0000" + std::string("48445200")) + first + SRec('5', "0001") + kS9,
       64,
       Length(8),
       {{0, Sequence(1, 8)}}},
      {"a count record last and no end record, as srec_cat writes without a start address",
       first + second + SRec('5', "0002"),
       64,
       Length(16),
       {{0, Sequence(1, 8)}, {8, Sequence(1, 8)}}},
      {"S2 records with 24-bit addresses and an S8 end",
       SRec('2', "010000" + kEight) + SRec('8', "000000"),
       0x20000,
       Length(0x10008),
       {{0x10000, Sequence(1, 8)}}},
      {"S3 records with 32-bit addresses, an S6 count and an S7 end",
       SRec('3', "00000010" + kEight) + SRec('6', "000001") + SRec('7', "00000000"),
       64,
       Length(24),
       {{16, Sequence(1, 8)}}},
      {"records out of address order",
       second + first + kS9,
       64,
       Length(16),
       {{0, Sequence(1, 8)}, {8, Sequence(1, 8)}}},
      {"lower-case digits",
       SRec('1', "0000abcdef") + kS9,
       16,
       Length(3),
       {{0, {0xAB, 0xCD, 0xEF}}}},
      {"byte-order mark, blanks around records, blank lines and CR LF line ends",
       "\xEF\xBB\xBF\r\n \t" + first.substr(0, first.size() - 1) + " \t\r\n\r\n" + "S9030000FC",
       64,
       Length(8),
       {{0, Sequence(1, 8)}}},
      {"CR line ends", first.substr(0, first.size() - 1) + "\r" + kS9, 64, Length(8), {}},
      {"CR before CR LF: two line ends, the line between them empty",
       first.substr(0, first.size() - 1) + "\r\r\nhello\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 3),
       {}},
      {"the longest record",
       longest + SRec('7', "00000000"),
       256,
       Length(250),
       {{0, Sequence(1, 250)}}},
      {"a non-digit far into the longest record",
       first + longestWithNonDigit + SRec('7', "00000000"),
       256,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"lines after the end record are not read",
       first + kS9 + "not a record\n",
       64,
       Length(8),
       {}},
      {"a data record without data", SRec('1', "0030") + kS9, 64, Length(0), {}},
      {"a header and an end alone", SRec('0', "0000") + kS9, 64, Length(0), {}},
      {"data beyond the memory: stored up to its end, and the length says so",
       SRec('1', "003C" + kEight) + kS9,
       64,
       Length(0x44),
       {{0x3C, Sequence(1, 4)}}},
      {"wrong checksum",
       first + second.substr(0, second.size() - 3) + "00\n" + kS9,
       64,
       Refusal(SRecordWrongChecksum, 2),
       {}},
      {"an Intel HEX line among S-records",
       first + ":0400000001020304F2\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"a line that is no record",
       "\n" + first + "hello\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 3),
       {}},
      {"the reserved type S4",
       first + SRec('4', "0000") + kS9,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"a count longer than the line",
       first + "S1130000" + kEight + "FF\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"a record cut short by the end of the text",
       first + "S1130000" + kEight,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"a type and no count at the end of the text",
       first + "S1",
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"blanks and then text after the checksum",
       first.substr(0, first.size() - 1) + " \tx\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 1),
       {}},
      {"text after a wrong checksum: a malformed line, not a wrong checksum",
       first.substr(0, first.size() - 3) + "0000\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 1),
       {}},
      {"a form feed is no blank", "\f" + first + kS9, 64, Refusal(SRecordInvalidLine, 1), {}},
      {"text after the checksum",
       first.substr(0, first.size() - 1) + "00\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 1),
       {}},
      {"a non-digit in the data",
       first + "S10B00080102030405060G08DE\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"an end record with data",
       first + SRec('9', "000001"),
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"a count too short for the address",
       first + "S1020000FD\n" + kS9,
       64,
       Refusal(SRecordInvalidLine, 2),
       {}},
      {"'S' alone", first + "S\n" + kS9, 64, Refusal(SRecordInvalidLine, 2), {}},
      {"a count record that counts other records than there are",
       first + second + SRec('5', "0003") + kS9,
       64,
       Refusal(SRecordWrongCount, 3),
       {}},
      {"a wrong checksum refuses a count record before its count",
       first + second + "S503000300\n" + kS9,
       64,
       Refusal(SRecordWrongChecksum, 3),
       {}},
      {"no end record: the file may have been cut short",
       first + second,
       64,
       Refusal(NoEndRecord),
       {}},
      {"data after the count record and no end",
       first + SRec('5', "0001") + second,
       64,
       Refusal(NoEndRecord),
       {}},
      {"empty text", "", 64, Refusal(Empty), {}},
      {"nothing but blank lines", "\xEF\xBB\xBF\n \r\n\t\n", 64, Refusal(Empty), {}},
  };
}

class SRecordRead : public ::testing::TestWithParam<SRecordCase> {};

TEST_P(SRecordRead, GivesTheImageOrTheRefusalAndItsLine) {
  const SRecordCase& c = GetParam();
  std::vector<std::uint8_t> image(std::size_t(c.capacity), 0x55);
  EXPECT_EQ(ParseSRecordImage(c.text, image.data(), c.capacity), c.expected);
  if (c.expected.refusal != HexRefusal::None) {
    return;
  }
  if (!c.stored.empty()) {
    EXPECT_EQ(image, ImageHolding(c.capacity, c.stored));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, SRecordRead, ::testing::ValuesIn(SRecordCases()));

// Word for word what srec_cat writes of a 40-byte binary with -header "" and
// -execution-start-address 0 (tests/hexfile/ImageToolchainFileTest.cpp compares whole images).
TEST(SRecordImageText, WritesAHeaderTheDataTheCountAndTheEnd) {
  const std::vector<std::uint8_t> image(40, 0xFF);
  EXPECT_EQ(SRecordImageText(image.data(), 40),
            "S0030000FC\n"
            "S1230000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFC\n"
            "S10B0020FFFFFFFFFFFFFFFFDC\n"
            "S5030002FA\n"
            "S9030000FC\n");
  EXPECT_EQ(SRecordImageText(image.data(), 0), "S0030000FC\nS5030000FC\nS9030000FC\n");
}

TEST(SRecordImageText, ChoosesTheAddressLengthByTheImageSize) {
  const std::vector<std::uint8_t> image(0x10020, 0x00);
  const std::string upTo64K = SRecordImageText(image.data(), 0x10000);
  EXPECT_EQ(upTo64K.substr(11, 4), "S123");
  EXPECT_TRUE(upTo64K.ends_with("\nS5030800F4\nS9030000FC\n"))
      << upTo64K.substr(upTo64K.size() - 40);
  const std::string above = SRecordImageText(image.data(), 0x10020);
  EXPECT_EQ(above.substr(11, 4), "S224");
  EXPECT_TRUE(above.ends_with("\nS5030801F3\nS804000000FB\n"));
}

// Past 65535 records the count needs 24 bits: S6, as srec_cat writes it.
TEST(SRecordImageText, CountsBeyond65535RecordsInAnS6Record) {
  const std::int64_t size = 0x10001 * 32;
  const std::vector<std::uint8_t> image(std::size_t(size), 0xA5);
  const std::string text = SRecordImageText(image.data(), size);
  EXPECT_TRUE(text.ends_with("\nS604010001F9\nS804000000FB\n"));
  std::vector<std::uint8_t> back(image.size());
  EXPECT_EQ(ParseSRecordImage(text, back.data(), size), Length(size));
  EXPECT_EQ(back, image);
}

class FormatRoundTrip : public ::testing::TestWithParam<std::tuple<ImageFormat, std::int64_t>> {};

// Every format that is written reads back, through the entry point that tells it by content or
// name, to the same image and its whole size.
TEST_P(FormatRoundTrip, WrittenFileReadsBackToTheSameImage) {
  const auto [format, size] = GetParam();
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
  std::mt19937 random(static_cast<std::uint32_t>(size));
  for (std::uint8_t& byte : image) {
    byte = static_cast<std::uint8_t>(random());
  }
  TempPath file(".any" + std::string(FormatName(format)));
  {
    std::ofstream out(file.path(), std::ios::binary);
    out << WriteImageText(format, image.data(), size);
  }
  std::vector<std::uint8_t> back(image.size(), 0x55);
  const ImageLoadResult loaded = LoadImageFile(
      file.path(), ImageMemory::Flash, back.data(), size,
      format == ImageFormat::Binary ? std::optional(ImageFormat::Binary) : std::nullopt);
  if (size == 0) {
    // No record holds data, and a binary file without bytes is empty.
    EXPECT_EQ(loaded.length, 0);
    return;
  }
  EXPECT_EQ(loaded.refusal, HexRefusal::None);
  EXPECT_EQ(loaded.length, size);
  EXPECT_EQ(loaded.format, format);
  EXPECT_EQ(back, image);
}

INSTANTIATE_TEST_SUITE_P(
    MemorySizes, FormatRoundTrip,
    ::testing::Combine(::testing::Values(ImageFormat::IntelHex, ImageFormat::Binary,
                                         ImageFormat::SRecord),
                       ::testing::Values(0, 64, 512, 4096, 8192, 32768, 65536, 131072)));

TEST(WriteImageText, IntelHexIsWhatTheHexWriterWrites) {
  const std::vector<std::uint8_t> image = Sequence(0, 64);
  EXPECT_EQ(WriteImageText(ImageFormat::IntelHex, image.data(), 64),
            ":10000000000102030405060708090A0B0C0D0E0F78\n"
            ":10001000101112131415161718191A1B1C1D1E1F68\n"
            ":10002000202122232425262728292A2B2C2D2E2F58\n"
            ":10003000303132333435363738393A3B3C3D3E3F48\n"
            ":00000001FF");
  EXPECT_EQ(WriteImageText(ImageFormat::Elf, image.data(), 64),
            WriteImageText(ImageFormat::IntelHex, image.data(), 64));
  EXPECT_EQ(WriteImageText(ImageFormat::Binary, image.data(), 64),
            std::string(image.begin(), image.end()));
}

struct NameCase {
  const char* name;
  ImageFormat format;
};

TEST(FormatFromName, ChoosesTheWritingFormatByTheExtensionInAnyCase) {
  const NameCase cases[] = {
      {"a.hex", ImageFormat::IntelHex},   {"a.HEX", ImageFormat::IntelHex},
      {"a.eep", ImageFormat::IntelHex},   {"a.ihx", ImageFormat::IntelHex},
      {"a.bin", ImageFormat::Binary},     {"dir/A.Bin", ImageFormat::Binary},
      {"a.srec", ImageFormat::SRecord},   {"a.s19", ImageFormat::SRecord},
      {"a.S28", ImageFormat::SRecord},    {"a.s37", ImageFormat::SRecord},
      {"a.elf", ImageFormat::IntelHex},   {"a.txt", ImageFormat::IntelHex},
      {"a", ImageFormat::IntelHex},       {"a.bin/b", ImageFormat::IntelHex},
      {".bin", ImageFormat::IntelHex},    {"", ImageFormat::IntelHex},
      {"a.hex.bin", ImageFormat::Binary},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(FormatFromName(c.name), c.format) << c.name;
  }
}

TEST(ParseFormatName, TakesTheNamesOfTheFormatsThatAreWritten) {
  EXPECT_EQ(ParseFormatName("hex"), ImageFormat::IntelHex);
  EXPECT_EQ(ParseFormatName("bin"), ImageFormat::Binary);
  EXPECT_EQ(ParseFormatName("srec"), ImageFormat::SRecord);
  for (const char* other : {"", "elf", "HEX", "ihex", "s19", "binary", "hex "}) {
    EXPECT_EQ(ParseFormatName(other), std::nullopt) << other;
  }
  for (const ImageFormat format :
       {ImageFormat::IntelHex, ImageFormat::Binary, ImageFormat::SRecord}) {
    EXPECT_EQ(ParseFormatName(FormatName(format)), format);
  }
  EXPECT_EQ(FormatName(ImageFormat::Elf), "elf");
}

struct DetectCase {
  std::string content;
  const char* name;
  std::optional<ImageFormat> format;
};

TEST(DetectImageFormat, TellsByContentThenByName) {
  using enum ImageFormat;
  const std::string elf = std::string("\x7f") + "ELF\x01\x01\x01";
  const DetectCase cases[] = {
      {elf, "", Elf},
      {elf, "a.hex", Elf},
      {":10000000", "a.bin", IntelHex},
      {"\xEF\xBB\xBF\r\n  \t:00000001FF", "", IntelHex},
      {"S00F0000", "a.hex", SRecord},
      {"\nS1130000", "", SRecord},
      // A raw image that begins with ':' or 'S' and a digit, but no record: its name decides.
      {"\x3A\xC0\x0C\x94", "a.bin", Binary},
      {"\x3A\xC0\x0C\x94", "", std::nullopt},
      {"S1\x94\x0C", "a.bin", Binary},
      {":ZZ", "a.hex", IntelHex},
      {"\x0C\x94\x34\x00", "a.BIN", Binary},
      {"\x0C\x94\x34\x00", "a", std::nullopt},
      {"\x0C\x94\x34\x00", "", std::nullopt},
      {"hello", "a.txt", std::nullopt},
      {"hello", "a.srec", SRecord},
      {"hello", "a.s19", SRecord},
      {"hello", "a.eep", IntelHex},
      {"hello", "a.elf", Elf},
      {"\n\n", "a.bin", Binary},
      // Empty or blank: the Intel HEX reader says it is empty, as it always did.
      {"", "", IntelHex},
      {"\r\n \t", "a.txt", IntelHex},
  };
  for (const DetectCase& c : cases) {
    EXPECT_EQ(DetectImageFormat(c.content, c.name), c.format)
        << testing::PrintToString(c.content) << " " << c.name;
  }
}

ImageLoadResult Parse(const std::string& content, const char* name, std::int64_t capacity,
                      std::vector<std::uint8_t>& image,
                      std::optional<ImageFormat> format = std::nullopt) {
  image.assign(std::size_t(capacity), 0x55);
  return ParseImageFile(content, name, ImageMemory::Flash, image.data(), capacity, format);
}

TEST(ParseImageFile, ReadsABinaryFileAsTheMemoryFromAddressZero) {
  std::vector<std::uint8_t> image;
  const ImageLoadResult loaded = Parse(std::string("\x0C\x94\x34\x00", 4), "a.bin", 8, image);
  EXPECT_EQ(loaded.refusal, HexRefusal::None);
  EXPECT_EQ(loaded.length, 4);
  EXPECT_EQ(loaded.format, ImageFormat::Binary);
  EXPECT_FALSE(loaded.config.Any());
  EXPECT_EQ(image, (std::vector<std::uint8_t>{0x0C, 0x94, 0x34, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// A binary file larger than the memory gives its size as the length, which the callers refuse
// as too large, as data beyond the memory in a text file; the memory holds its first bytes.
TEST(ParseImageFile, GivesABinaryFileLargerThanTheMemoryItsSize) {
  std::vector<std::uint8_t> image;
  const ImageLoadResult loaded = Parse(std::string(10, '\x01'), "a.bin", 8, image);
  EXPECT_EQ(loaded.refusal, HexRefusal::None);
  EXPECT_EQ(loaded.length, 10);
  EXPECT_EQ(image, std::vector<std::uint8_t>(8, 0x01));
}

TEST(ParseImageFile, SaysWhyAFileIsRefused) {
  using enum HexRefusal;
  const std::string elf = std::string("\x7f") + "ELF";
  const struct {
    const char* what;
    std::string content;
    const char* name;
    std::optional<ImageFormat> format;
    HexRefusal refusal;
    std::int64_t line;
  } cases[] = {
      {"unknown content and name", "\x0C\x94\x34\x00", "a.dat", std::nullopt, UnknownFormat, 0},
      {"no name, as standard input has", "\x0C\x94\x34\x00", "", std::nullopt, UnknownFormat, 0},
      {"an empty binary file", "", "a.bin", std::nullopt, Empty, 0},
      {"an empty file read as binary", "", "", ImageFormat::Binary, Empty, 0},
      {"Intel HEX read as S-record", ":0400000001020304F2\n", "a.hex", ImageFormat::SRecord,
       SRecordInvalidLine, 1},
      {"an S-record with a wrong checksum", SRec('0', "0000") + "S1050000010200\n" + kS9, "a",
       std::nullopt, SRecordWrongChecksum, 2},
      {"text beyond the text limit", std::string(kLargestImageText + 1, '\n'), "a.hex",
       std::nullopt, TooLarge, 0},
      {"a binary file beyond the text limit", std::string(kLargestImageText + 1, '\x00'), "a.bin",
       std::nullopt, TooLarge, 0},
      {"an ELF file of no more than its magic", elf, "a.elf", std::nullopt,
       ElfReadingBuilt() ? DamagedElf : ElfUnavailable, 0},
      {"a text read as ELF", "hello", "a.hex", ImageFormat::Elf,
       ElfReadingBuilt() ? NotAvrElf : ElfUnavailable, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> image;
    const ImageLoadResult loaded = Parse(c.content, c.name, 64, image, c.format);
    EXPECT_EQ(loaded.refusal, c.refusal) << c.what;
    EXPECT_EQ(loaded.invalidLine, c.line) << c.what;
  }
}

// Intel HEX keeps its reader's rules and refusals, whatever entry point it comes through.
TEST(ParseImageFile, ReadsIntelHexAsTheHexReaderDoes) {
  const std::string texts[] = {
      ":0400000001020304F2\n:00000001FF",
      "comment\n:0400000001020304F2\n:00000001FF",
      ":0400000001020304F3\n:00000001FF",
      ":0400000001020304F2\n",
      "",
      "\xEF\xBB\xBF\r\n",
  };
  for (const std::string& text : texts) {
    std::vector<std::uint8_t> image;
    std::vector<std::uint8_t> hexImage(64, 0x55);
    const ImageLoadResult loaded = Parse(text, "a.hex", 64, image);
    EXPECT_EQ(static_cast<const HexLoadResult&>(loaded), ParseHexImage(text, hexImage.data(), 64))
        << text;
    EXPECT_EQ(image, hexImage) << text;
  }
}

}  // namespace
}  // namespace quintarel
