// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& name) {
  std::ifstream in(std::string(QUINTAREL_HEX_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ToolchainCase {
  const char* hexFile;
  const char* imageFile;  // the same sections as a raw image from address 0
  std::int64_t capacity;
};

// Files that avr-objcopy made (CR LF line ends; the last one with a type 02 record for the
// table at 0x10000), built by fixtures/make-fixtures.sh.
TEST(LoadHexImage, ReadsToolchainFilesToTheirRawImages) {
  const ToolchainCase cases[] = {
      {"blink.hex", "blink.bin", 8192},
      {"blink.eep", "blink.eep.bin", 512},
      {"far.hex", "far.bin", 131072},
  };
  for (const ToolchainCase& c : cases) {
    const std::vector<std::uint8_t> raw = ReadBytes(c.imageFile);
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.capacity), 0xFF);
    std::copy(raw.begin(), raw.end(), expected.begin());

    std::vector<std::uint8_t> image(expected.size());
    const HexLoadResult result = LoadHexImage(std::string(QUINTAREL_HEX_FIXTURES) + "/" + c.hexFile,
                                              image.data(), c.capacity);
    EXPECT_EQ(result, (HexLoadResult{static_cast<std::int64_t>(raw.size()), 0})) << c.hexFile;
    EXPECT_EQ(image, expected) << c.hexFile;
  }
}

// srec_cat writes what avr-objcopy does not: 32-byte records, with a type 04 record for each
// 64 KB block where avr-objcopy has type 02.
TEST(LoadHexImage, ReadsWhatSrecCatWritesOfTheRawImages) {
  for (const char* rawFile : {"blink.bin", "far.bin"}) {
    TempPath hex;
    ASSERT_EQ(RunReferenceTool({"srec_cat", std::string(QUINTAREL_HEX_FIXTURES) + "/" + rawFile,
                                "-binary", "-o", hex.path().string(), "-intel", "-obs=32"}),
              0)
        << "srec_cat, of srecord";
    const std::vector<std::uint8_t> raw = ReadBytes(rawFile);
    std::vector<std::uint8_t> image(131072);
    EXPECT_EQ(LoadHexImage(hex.path(), image.data(), std::int64_t(image.size())),
              (HexLoadResult{std::int64_t(raw.size()), 0}))
        << rawFile;
    EXPECT_TRUE(std::equal(raw.begin(), raw.end(), image.begin())) << rawFile;
  }
}

}  // namespace
}  // namespace quintarel
