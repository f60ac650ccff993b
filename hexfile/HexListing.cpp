// SPDX-License-Identifier: MIT
#include "hexfile/HexListing.h"

#include <span>

#include "hexfile/HexRecord.h"

namespace quintarel {
namespace {

constexpr std::int64_t kRecordBytes = 16;
constexpr std::int64_t kBlockBytes = 0x10000;

}  // namespace

void ForEachHexImageLine(const std::uint8_t* image, std::int64_t size,
                         const std::function<void(std::string_view)>& take) {
  for (std::int64_t address = 0; address + kRecordBytes <= size; address += kRecordBytes) {
    if (address > 0 && address % kBlockBytes == 0) {
      for (const std::string& record :
           FormatBlockAddressRecords(static_cast<std::uint16_t>(address / kBlockBytes))) {
        take(record);
      }
    }
    take(FormatHexRecord(static_cast<std::uint16_t>(address % kBlockBytes),
                         std::span<const std::uint8_t, 16>(image + address, kRecordBytes)));
  }
  take(kHexEndRecord);
}

std::vector<std::string> ListHexImage(const std::uint8_t* image, std::int64_t size) {
  std::vector<std::string> lines;
  ForEachHexImageLine(image, size, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace quintarel
