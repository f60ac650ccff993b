// SPDX-License-Identifier: MIT
#include "hexfile/HexImageParser.h"

#include <algorithm>
#include <cstddef>

#include "hexfile/HexPair.h"

namespace quintarel {
namespace {

constexpr int kDataType = 0x00;
constexpr int kEndType = 0x01;
constexpr int kSegmentType = 0x02;
constexpr int kLinearType = 0x04;

constexpr std::size_t kCountPosition = 1;
constexpr std::size_t kAddressPosition = 3;
constexpr std::size_t kTypePosition = 7;
constexpr std::size_t kDataPosition = 9;

constexpr std::string_view kBlanks = " \t";

std::size_t ChecksumPosition(int count) {
  return kDataPosition + 2 * static_cast<std::size_t>(count);
}

// The byte count of a record whose every field, from the count to the checksum, is there and
// holds hexadecimal digits; -1 for any other. What follows the checksum is not read.
int WellFormedCount(std::string_view record) {
  const int count = HexPairValue(record, kCountPosition);
  if (count < 0) {
    return -1;
  }
  for (std::size_t position = kAddressPosition; position <= ChecksumPosition(count);
       position += 2) {
    if (HexPairValue(record, position) < 0) {
      return -1;
    }
  }
  return count;
}

// The bytes from the count to the checksum add up to a multiple of 256.
bool ChecksumMatches(std::string_view record, int count) {
  unsigned sum = 0;
  for (std::size_t position = kCountPosition; position <= ChecksumPosition(count); position += 2) {
    sum += static_cast<unsigned>(HexPairValue(record, position));
  }
  return sum % 256 == 0;
}

}  // namespace

HexImageParser::HexImageParser(std::uint8_t* image, std::int64_t capacity)
    : image_(image), capacity_(capacity) {
  std::fill_n(image_, capacity_, std::uint8_t{0xFF});
}

bool HexImageParser::TakeLine(std::string_view line) {
  ++lineNumber_;
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos || line[start] != ':') {
    return true;
  }
  line.remove_prefix(start);
  recordSeen_ = true;
  const int count = WellFormedCount(line);
  if (count < 0) {
    return Refuse(HexRefusal::InvalidLine);
  }
  if (!ChecksumMatches(line, count)) {
    return Refuse(HexRefusal::WrongChecksum);
  }
  return TakeRecord(line, count);
}

bool HexImageParser::Refuse(HexRefusal refusal) {
  refusal_ = refusal;
  refusedLine_ = lineNumber_;
  return false;
}

bool HexImageParser::TakeRecord(std::string_view record, int count) {
  const int type = HexPairValue(record, kTypePosition);
  switch (type) {
    case kDataType:
      StoreData(record, count);
      return true;
    case kEndType:
      endSeen_ = true;
      return false;
    case kSegmentType:
    case kLinearType: {
      if (count != 2) {
        return Refuse(HexRefusal::InvalidLine);
      }
      const std::int64_t value =
          256 * HexPairValue(record, kDataPosition) + HexPairValue(record, kDataPosition + 2);
      base_ = type == kSegmentType ? 16 * value : 65536 * value;
      return true;
    }
    default:
      return true;
  }
}

void HexImageParser::StoreData(std::string_view record, int count) {
  const std::int64_t first = base_ + 256 * HexPairValue(record, kAddressPosition) +
                             HexPairValue(record, kAddressPosition + 2);
  // Bytes beyond the memory are not stored; the length they give refuses the file.
  for (int k = 0; k < count && first + k < capacity_; ++k) {
    image_[first + k] = static_cast<std::uint8_t>(
        HexPairValue(record, kDataPosition + 2 * static_cast<std::size_t>(k)));
  }
  if (count > 0) {
    highestEnd_ = std::max(highestEnd_, first + count);
  }
}

HexLoadResult HexImageParser::Result() const {
  if (refusal_ != HexRefusal::None) {
    return {.length = 0, .invalidLine = refusedLine_, .refusal = refusal_};
  }
  if (!recordSeen_) {
    return {.length = 0, .invalidLine = 0, .refusal = HexRefusal::Empty};
  }
  if (!endSeen_) {
    return {.length = 0, .invalidLine = 0, .refusal = HexRefusal::NoEndRecord};
  }
  return {.length = highestEnd_, .invalidLine = 0, .refusal = HexRefusal::None};
}

}  // namespace quintarel
