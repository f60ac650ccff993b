// SPDX-License-Identifier: MIT
#include "hexfile/HexRecord.h"

namespace quintarel {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr std::uint8_t kDataType = 0x00;
constexpr std::uint8_t kSegmentType = 0x02;
constexpr std::uint8_t kLinearType = 0x04;
constexpr std::uint16_t kSegmentBlocks = 16;

void AppendByte(std::string& text, std::uint8_t value) {
  text += kDigits[value >> 4];
  text += kDigits[value & 0x0F];
}

std::string FormatRecord(std::uint8_t type, std::uint16_t address,
                         std::span<const std::uint8_t> data) {
  const std::uint8_t header[] = {static_cast<std::uint8_t>(data.size()),
                                 static_cast<std::uint8_t>(address >> 8),
                                 static_cast<std::uint8_t>(address & 0xFF), type};
  std::string text;
  text.reserve(11 + 2 * data.size());
  text += ':';
  unsigned sum = 0;
  for (const std::uint8_t value : header) {
    AppendByte(text, value);
    sum += value;
  }
  for (const std::uint8_t value : data) {
    AppendByte(text, value);
    sum += value;
  }
  AppendByte(text, static_cast<std::uint8_t>((0x100 - (sum & 0xFF)) & 0xFF));
  return text;
}

std::string FormatWordRecord(std::uint8_t type, std::uint16_t value) {
  const std::uint8_t data[] = {static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value & 0xFF)};
  return FormatRecord(type, 0, data);
}

}  // namespace

std::string FormatHexRecord(std::uint16_t address, std::span<const std::uint8_t, 16> bytes) {
  return FormatRecord(kDataType, address, bytes);
}

std::vector<std::string> FormatBlockAddressRecords(std::uint16_t block) {
  if (block < kSegmentBlocks) {
    return {FormatWordRecord(kSegmentType, static_cast<std::uint16_t>(block * 0x1000))};
  }
  if (block == kSegmentBlocks) {
    return {FormatWordRecord(kSegmentType, 0), FormatWordRecord(kLinearType, block)};
  }
  return {FormatWordRecord(kLinearType, block)};
}

}  // namespace quintarel
