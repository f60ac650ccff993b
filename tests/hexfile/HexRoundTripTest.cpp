// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <vector>

#include "hexfile/HexReader.h"
#include "hexfile/HexWriter.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

class HexRoundTrip : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(HexRoundTrip, WrittenFileReadsBackToTheSameImageAndItsSize) {
  const std::int64_t size = GetParam();
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
  std::mt19937 random(static_cast<std::uint32_t>(size));
  for (std::uint8_t& byte : image) {
    byte = static_cast<std::uint8_t>(random());
  }
  TempPath file;
  {
    std::ofstream out(file.path(), std::ios::binary);
    ASSERT_TRUE(WriteHexImage(out, image.data(), size));
  }

  std::vector<std::uint8_t> back(image.size(), 0x55);
  EXPECT_EQ(LoadHexImage(file.path(), back.data(), size), (HexLoadResult{size, 0}));
  EXPECT_EQ(back, image);
}

// Every memory size of the device table (EEPROM 64 to 4096, flash 1 KB to 128 KB), no memory at
// all, and one size past the first megabyte where the block records change type.
INSTANTIATE_TEST_SUITE_P(MemorySizes, HexRoundTrip,
                         ::testing::Values(0, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384,
                                           32768, 65536, 131072, 0x110000));

}  // namespace
}  // namespace quintarel
