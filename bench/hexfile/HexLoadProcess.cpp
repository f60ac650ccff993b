// SPDX-License-Identifier: MIT
// hex-load-bench FILE CAPACITY OUT [srec]: the loader as a whole process, to set beside
// `avr-objcopy -I ihex -O binary FILE OUT` (-I srec with srec). Reads FILE whole as LoadHexImage
// does, but past the limit for users' files, parses it as Intel HEX (as S-records with srec) into
// an image of CAPACITY bytes and writes the image's length to OUT, as avr-objcopy writes its
// binary. Exits 1 when the file is refused.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "hexfile/HexReader.h"
#include "hexfile/RegularFileText.h"
#include "hexfile/SRecord.h"

namespace {

constexpr std::size_t kLargestBenchText = std::size_t{1} << 30;

bool WriteAll(const char* path, const std::uint8_t* bytes, std::size_t size) {
  const int out = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    return false;
  }
  while (size > 0) {
    const ssize_t written = ::write(out, bytes, size);
    if (written <= 0) {
      ::close(out);
      return false;
    }
    bytes += written;
    size -= std::size_t(written);
  }
  return ::close(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool srecord = argc == 5 && std::string_view(argv[4]) == "srec";
  if (argc != 4 && !srecord) {
    return 2;
  }
  const std::int64_t capacity = std::atoll(argv[2]);
  std::string text;
  if (quintarel::ReadRegularFileText(argv[1], kLargestBenchText, text) !=
      quintarel::FileReadProblem::None) {
    return 1;
  }
  const auto image = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(capacity));
  const quintarel::HexLoadResult loaded =
      srecord ? quintarel::ParseSRecordImage(text, image.get(), capacity)
              : quintarel::ParseHexImage(text, image.get(), capacity);
  if (loaded.refusal != quintarel::HexRefusal::None || loaded.length > capacity) {
    return 1;
  }
  return WriteAll(argv[3], image.get(), std::size_t(loaded.length)) ? 0 : 1;
}
