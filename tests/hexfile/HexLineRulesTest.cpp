// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

const std::string kFirst = ":10000000000102030405060708090A0B0C0D0E0F78";
const std::string kSecond = ":10001000000102030405060708090A0B0C0D0E0F68";
const std::string kEnd = ":00000001FF\n";

struct LineCase {
  const char* name;
  std::string text;
  HexLoadResult expected;
  bool objcopyReads;  // whether avr-objcopy -I ihex makes a binary of the same file
  // Where the reader takes a file that avr-objcopy refuses (or the other way round): why.
  const char* whyWeDiffer = nullptr;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<LineCase> LineCases() {
  using enum HexRefusal;
  const HexLoadResult both = {.length = 0x20, .invalidLine = 0, .refusal = None};
  const auto refused = [](std::int64_t line, HexRefusal refusal) {
    return HexLoadResult{.length = 0, .invalidLine = line, .refusal = refusal};
  };
  return {
      {"EmptyLinesBetweenRecords", kFirst + "\n\n\r\n" + kSecond + "\n\n" + kEnd, both, true},
      {"TextAfterTheEndRecordIsNotRead", kFirst + "\n" + kSecond + "\n:00000001FF ; end\n; x\n",
       both, true},
      // A record whose colon was lost would leave its bytes erased.
      {"RecordWithoutItsColon", kFirst + "\n" + kSecond.substr(1) + "\n" + kEnd,
       refused(2, NotARecord), false},
      {"RemarkLineBeforeTheRecords", "; build 7\n" + kFirst + "\n" + kSecond + "\n" + kEnd,
       refused(1, NotARecord), false},
      {"RemarkLineBetweenRecords", kFirst + "\n# boot\n" + kSecond + "\n" + kEnd,
       refused(2, NotARecord), false},
      {"NothingButARemark", "; nothing here\n", refused(1, NotARecord), false},
      {"BlanksBeforeTheColon", kFirst + "\n \t" + kSecond + "\n" + kEnd, refused(2, NotARecord),
       false},
      {"LineOfBlanksBetweenRecords", kFirst + "\n \t\n" + kSecond + "\n" + kEnd,
       refused(2, NotARecord), false},
      {"TextAfterTheChecksum", kFirst + " boot\n" + kSecond + "\n" + kEnd, refused(1, InvalidLine),
       false},
      // More digits than the count says: the bytes after the checksum would be lost.
      {"DigitsAfterTheChecksum", kFirst + "\n" + kSecond + "1011\n" + kEnd, refused(2, InvalidLine),
       false},
      {"BlanksAfterTheChecksum", kFirst + " \t\n" + kSecond + "\n" + kEnd, refused(1, InvalidLine),
       false},
      {"BlankAfterTheChecksumBeforeCrLf", kFirst + "\r\n" + kSecond + " \r\n" + kEnd,
       refused(2, InvalidLine), false},
      {"EmptyFile", "", refused(0, Empty), false},
      {"NothingButBlankLines", "\n \t\r\n\n", refused(0, Empty), false},
      {"ByteOrderMark", "\xEF\xBB\xBF" + kFirst + "\n" + kSecond + "\n" + kEnd, both, false,
       "the mark, which no editor shows, tells the encoding and is no line's text; "
       "DetectImageFormat passes over it too"},
      {"EmptyLinesBeforeTheFirstRecord", "\n\r\n" + kFirst + "\n" + kSecond + "\n" + kEnd, both,
       false, "they hold nothing, and DetectImageFormat passes over them too"},
      {"NoEndRecord", kFirst + "\n" + kSecond + "\n", refused(0, NoEndRecord), true,
       "a file cut short would pass for whole"},
  };
}

std::vector<std::uint8_t> Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HexLineRules : public ::testing::TestWithParam<LineCase> {};

// Every line is empty or a whole record, as avr-objcopy reads Intel HEX: what it refuses is
// refused, with the line and the cause, and what it reads gives its bytes.
TEST_P(HexLineRules, TheReaderTakesWhatAvrObjcopyTakes) {
  const LineCase& c = GetParam();
  TempPath file;
  TempPath binary(".bin");
  std::ofstream(file.path(), std::ios::binary) << c.text;

  const int status = RunReferenceTool(
      {"avr-objcopy", "-I", "ihex", "-O", "binary", file.path().string(), binary.path().string()});
  ASSERT_GE(status, 0) << "avr-objcopy, of binutils-avr";
  EXPECT_EQ(status == 0, c.objcopyReads) << "avr-objcopy's verdict";

  std::vector<std::uint8_t> image(1024);
  const HexLoadResult result = LoadHexImage(file.path(), image.data(), std::int64_t(image.size()));
  EXPECT_EQ(result, c.expected);
  if (c.whyWeDiffer == nullptr) {
    EXPECT_EQ(result.refusal == HexRefusal::None, c.objcopyReads);
  }
  if (result.refusal == HexRefusal::None && c.objcopyReads) {
    const std::vector<std::uint8_t> reference = Content(binary.path());
    ASSERT_EQ(std::int64_t(reference.size()), result.length);
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), image.begin()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HexLineRules, ::testing::ValuesIn(LineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintarel
