// SPDX-License-Identifier: MIT
#include "hexfile/HexImageParser.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "hexfile/HexPair.h"

namespace quintarel {
// The bytes of a record from its count to its checksum, each decoded once.
struct RecordBytes {
  std::array<std::uint8_t, 255 + 5> bytes;  // count, address high and low, type, data, checksum
  int count = -1;                           // -1: a field is missing or holds a non-digit

  int Type() const { return bytes[3]; }
  std::int64_t Address() const { return 256 * bytes[1] + bytes[2]; }
  std::uint8_t Data(int k) const { return bytes[std::size_t(4 + k)]; }
  // The bytes from the count to the checksum add up to a multiple of 256.
  bool ChecksumMatches() const {
    unsigned sum = 0;
    for (int i = 0; i < count + 5; ++i) {
      sum += bytes[std::size_t(i)];
    }
    return sum % 256 == 0;
  }
};

namespace {

constexpr int kDataType = 0x00;
constexpr int kEndType = 0x01;
constexpr int kSegmentType = 0x02;
constexpr int kLinearType = 0x04;

// Where a record's bytes begin, after its colon.
constexpr std::size_t kCountPosition = 1;

constexpr std::string_view kBlanks = " \t";

// A record whose every field, from the count to the checksum, is there and holds hexadecimal
// digits; what follows the checksum is not read.
RecordBytes DecodeRecord(std::string_view record) {
  RecordBytes decoded;
  const int count = HexPairValue(record, kCountPosition);
  if (count < 0 || record.size() < kCountPosition + 2 * std::size_t(count + 5)) {
    return decoded;
  }
  for (int i = 0; i < count + 5; ++i) {
    const int value = HexPairValue(record, kCountPosition + 2 * std::size_t(i));
    if (value < 0) {
      return decoded;
    }
    decoded.bytes[std::size_t(i)] = std::uint8_t(value);
  }
  decoded.count = count;
  return decoded;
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
  const RecordBytes record = DecodeRecord(line);
  if (record.count < 0) {
    return Refuse(HexRefusal::InvalidLine);
  }
  if (!record.ChecksumMatches()) {
    return Refuse(HexRefusal::WrongChecksum);
  }
  return TakeRecord(record);
}

bool HexImageParser::Refuse(HexRefusal refusal) {
  refusal_ = refusal;
  refusedLine_ = lineNumber_;
  return false;
}

bool HexImageParser::TakeRecord(const RecordBytes& record) {
  const int type = record.Type();
  switch (type) {
    case kDataType:
      StoreData(record);
      return true;
    case kEndType:
      endSeen_ = true;
      return false;
    case kSegmentType:
    case kLinearType: {
      if (record.count != 2) {
        return Refuse(HexRefusal::InvalidLine);
      }
      const std::int64_t value = 256 * record.Data(0) + record.Data(1);
      base_ = type == kSegmentType ? 16 * value : 65536 * value;
      return true;
    }
    default:
      return true;
  }
}

void HexImageParser::StoreData(const RecordBytes& record) {
  const std::int64_t first = base_ + record.Address();
  // Bytes beyond the memory are not stored; the length they give refuses the file.
  const std::int64_t stored = std::clamp<std::int64_t>(capacity_ - first, 0, record.count);
  for (int k = 0; k < stored; ++k) {
    image_[first + k] = record.Data(k);
  }
  if (record.count > 0) {
    highestEnd_ = std::max(highestEnd_, first + record.count);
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
