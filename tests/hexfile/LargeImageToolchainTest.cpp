// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hexfile/ImageFormats.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/hexfile/TempPath.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const Bytes& content) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
}

// Every 64 KB block differs from the others at the same offset, so that data a reader places
// in the wrong block never matches.
Bytes BlockVariedImage(std::size_t size) {
  Bytes image(size);
  for (std::size_t i = 0; i < size; ++i) {
    image[i] = std::uint8_t((i * 7 + (i >> 16) * 59 + (i >> 9)) % 256);
  }
  return image;
}

Bytes ToolImage(const std::vector<std::string>& command, const std::filesystem::path& out) {
  EXPECT_EQ(RunReferenceTool(command), 0) << command[0];
  const std::string content = Content(out);
  return {content.begin(), content.end()};
}

// The ATmega2560's 256 KB, in type 02 blocks, and a size past the first megabyte, where the
// records turn to type 04: both reference tools read our Intel HEX back to the image.
TEST(WriteImageText, ImagesPast64KilobytesReadBackExactlyThroughTheReferenceTools) {
  for (const std::size_t size : {std::size_t(0x40000), std::size_t(0x110000)}) {
    SCOPED_TRACE(size);
    const Bytes image = BlockVariedImage(size);
    TempPath hex(".hex");
    TempPath bySrecCat(".srec_cat.bin");
    TempPath byObjcopy(".objcopy.bin");
    const std::string text =
        WriteImageText(ImageFormat::IntelHex, image.data(), std::int64_t(size));
    Write(hex.path(), Bytes(text.begin(), text.end()));

    EXPECT_EQ(ToolImage({"srec_cat", hex.path(), "-intel", "-o", bySrecCat.path(), "-binary"},
                        bySrecCat.path()),
              image)
        << "srec_cat, of srecord";
    EXPECT_EQ(ToolImage({"avr-objcopy", "-I", "ihex", "-O", "binary", hex.path(), byObjcopy.path()},
                        byObjcopy.path()),
              image)
        << "avr-objcopy, of binutils-avr";
  }
}

// What avr-objcopy makes of a 256 KB binary, with its type 02 record for each 64 KB block, reads
// to that binary; so does srec_cat's, with type 04 records.
TEST(LoadImageFile, ReadsTheReferenceToolsHexOfA256KilobyteImage) {
  constexpr std::int64_t kSize = 0x40000;
  const Bytes image = BlockVariedImage(std::size_t(kSize));
  TempPath raw(".bin");
  TempPath byObjcopy(".objcopy.hex");
  TempPath bySrecCat(".srec_cat.hex");
  Write(raw.path(), image);
  ASSERT_EQ(
      RunReferenceTool({"avr-objcopy", "-I", "binary", "-O", "ihex", raw.path(), byObjcopy.path()}),
      0)
      << "avr-objcopy, of binutils-avr";
  ASSERT_EQ(RunReferenceTool({"srec_cat", raw.path(), "-binary", "-o", bySrecCat.path(), "-intel"}),
            0)
      << "srec_cat, of srecord";
  EXPECT_NE(Content(byObjcopy.path()).find(":020000023000CC"), std::string::npos);
  EXPECT_NE(Content(bySrecCat.path()).find(":020000040003F7"), std::string::npos);

  for (const std::filesystem::path& file : {byObjcopy.path(), bySrecCat.path()}) {
    SCOPED_TRACE(file.string());
    Bytes loaded(std::size_t(kSize), 0x55);
    const ImageLoadResult result =
        LoadImageFile(file, ImageMemory::Flash, loaded.data(), kSize, ImageFormat::IntelHex);
    EXPECT_EQ(result.refusal, HexRefusal::None);
    EXPECT_EQ(result.length, kSize);
    EXPECT_EQ(loaded, image);
  }
}

}  // namespace
}  // namespace quintarel
