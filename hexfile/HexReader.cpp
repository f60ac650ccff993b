#include "hexfile/HexReader.h"

#include <fstream>
#include <string>

#include "hexfile/BoundedLineReader.h"
#include "hexfile/HexImageParser.h"

namespace quintarel {

HexLoadResult LoadHexImage(const std::filesystem::path& fileName, std::uint8_t* image,
                           std::int64_t capacity) {
  std::ifstream file(fileName, std::ios::binary);
  // Peeking finds what opens but cannot be read, such as a folder, before the image is touched.
  if (!file.is_open() || (file.peek(), file.bad())) {
    return {};
  }
  return ReadHexImage(file, image, capacity);
}

HexLoadResult ReadHexImage(std::istream& text, std::uint8_t* image, std::int64_t capacity) {
  HexImageParser parser(image, capacity);
  std::string line;
  while (ReadBoundedLine(text, line, kLongestRecordLine) && parser.TakeLine(line)) {
  }
  if (text.bad()) {
    return {};
  }
  return parser.Result();
}

HexLoadResult ParseHexImage(std::string_view text, std::uint8_t* image, std::int64_t capacity) {
  HexImageParser parser(image, capacity);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!parser.TakeLine(line)) {
      break;
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return parser.Result();
}

}  // namespace quintarel
