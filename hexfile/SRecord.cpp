// SPDX-License-Identifier: MIT
#include "hexfile/SRecord.h"

#include <algorithm>

#include "hexfile/SRecordImageParser.h"

namespace quintarel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kDigits[] = "0123456789ABCDEF";
constexpr std::int64_t kRecordBytes = 32;

// The record of `type` with the low `addressBytes` bytes of `address` and `data`, its line end
// included.
void AppendRecord(std::string& text, int type, int addressBytes, std::int64_t address,
                  const std::uint8_t* data, std::int64_t size) {
  unsigned sum = 0;
  const auto append = [&text, &sum](unsigned value) {
    text += kDigits[(value >> 4) & 0x0F];
    text += kDigits[value & 0x0F];
    sum += value;
  };
  text += 'S';
  text += char('0' + type);
  append(unsigned(addressBytes + size + 1));
  for (int k = addressBytes - 1; k >= 0; --k) {
    append(unsigned(address >> (8 * k)) & 0xFF);
  }
  for (std::int64_t k = 0; k < size; ++k) {
    append(data[k]);
  }
  append(~sum & 0xFF);
  text += '\n';
}

}  // namespace

HexLoadResult ParseSRecordImage(std::string_view text, std::uint8_t* image, std::int64_t capacity) {
  return ParseSRecordImage(text, image, capacity, 0xFF);
}

HexLoadResult ParseSRecordImage(std::string_view text, std::uint8_t* image, std::int64_t capacity,
                                std::uint8_t fill) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  SRecordImageParser parser(image, capacity, fill);
  parser.Read(text);
  return parser.Result();
}

std::string SRecordImageText(const std::uint8_t* image, std::int64_t size) {
  const int addressBytes = size <= 0x10000 ? 2 : size <= 0x1000000 ? 3 : 4;
  const std::int64_t records = (size + kRecordBytes - 1) / kRecordBytes;
  std::string text;
  text.reserve(std::size_t(records) * (2 * std::size_t(kRecordBytes + addressBytes) + 7) + 48);
  AppendRecord(text, 0, 2, 0, nullptr, 0);
  for (std::int64_t address = 0; address < size; address += kRecordBytes) {
    AppendRecord(text, addressBytes - 1, addressBytes, address, image + address,
                 std::min(kRecordBytes, size - address));
  }
  if (records <= 0xFFFF) {
    AppendRecord(text, 5, 2, records, nullptr, 0);
  } else {
    AppendRecord(text, 6, 3, records, nullptr, 0);
  }
  AppendRecord(text, 11 - addressBytes, addressBytes, 0, nullptr, 0);
  return text;
}

}  // namespace quintarel
