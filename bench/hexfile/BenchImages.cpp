// SPDX-License-Identifier: MIT
#include "bench/hexfile/BenchImages.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <span>
#include <sstream>

#include "hexfile/HexRecord.h"
#include "hexfile/HexWriter.h"

namespace quintarel {

std::vector<std::uint8_t> PatternImage(std::int64_t size) {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
  }
  return image;
}

std::vector<std::uint8_t> RandomImage(std::int64_t size) {
  // mt19937's sequence is fixed by the standard, so every build and run sees the same bytes.
  std::mt19937 random(20240611);
  std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
  for (std::uint8_t& byte : image) {
    byte = static_cast<std::uint8_t>(random() >> 24);
  }
  return image;
}

std::string HexTextOf(const std::vector<std::uint8_t>& image) {
  std::ostringstream out;
  if (!WriteHexImage(out, image.data(), std::int64_t(image.size()))) {
    return {};
  }
  return out.str();
}

std::string LinearHexTextOf(const std::vector<std::uint8_t>& image) {
  std::string text;
  for (std::size_t offset = 0; offset < image.size(); offset += 16) {
    if (offset % 65536 == 0) {
      const unsigned block = unsigned(offset >> 16);
      const unsigned sum = 2 + 4 + (block >> 8) + (block & 0xFF);
      char record[20];
      std::snprintf(record, sizeof record, ":02000004%04X%02X\n", block, (0x100 - sum % 256) % 256);
      text += record;
    }
    text += FormatHexRecord(std::uint16_t(offset),
                            std::span<const std::uint8_t, 16>(image.data() + offset, 16));
    text += '\n';
  }
  text += kHexEndRecord;
  return text;
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), std::streamsize(text.size()));
  out.close();
  return !out.fail();
}

}  // namespace quintarel
