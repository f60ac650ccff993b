// SPDX-License-Identifier: MIT
#include "hexfile/HexReader.h"

#include <string>

#include "hexfile/HexImageParser.h"
#include "hexfile/RegularFileText.h"

namespace quintarel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

HexLoadResult ParseRead(FileReadProblem problem, const std::string& text, std::uint8_t* image,
                        std::int64_t capacity) {
  if (problem != FileReadProblem::None) {
    return {.length = 0, .invalidLine = 0, .refusal = RefusalOf(problem)};
  }
  return ParseHexImage(text, image, capacity);
}

}  // namespace

HexLoadResult LoadHexImage(const std::filesystem::path& fileName, std::uint8_t* image,
                           std::int64_t capacity) {
  std::string text;
  const FileReadProblem problem = ReadRegularFileText(fileName, kLargestImageText, text);
  return ParseRead(problem, text, image, capacity);
}

HexLoadResult ReadHexImage(int descriptor, std::uint8_t* image, std::int64_t capacity) {
  std::string text;
  const FileReadProblem problem = ReadDescriptorText(descriptor, kLargestImageText, text);
  return ParseRead(problem, text, image, capacity);
}

HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image, std::int64_t capacity) {
  return ParseHexImage(text, image, capacity, 0xFF);
}

HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image, std::int64_t capacity,
                            std::uint8_t fill) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  HexImageParser parser(image, capacity, fill);
  parser.Read(text);
  return parser.Result();
}

}  // namespace quintarel
