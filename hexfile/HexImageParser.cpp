#include "hexfile/HexImageParser.h"

#include <algorithm>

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

// Every field from the byte count to the checksum must be there and hold hexadecimal digits; the
// checksum's value is never compared.
bool IsWellFormedRecord(std::string_view record) {
  const int count = HexPairValue(record, kCountPosition);
  if (count < 0) {
    return false;
  }
  const std::size_t checksumPosition = kDataPosition + 2 * static_cast<std::size_t>(count);
  for (std::size_t position = kAddressPosition; position <= checksumPosition; position += 2) {
    if (HexPairValue(record, position) < 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

HexImageParser::HexImageParser(std::uint8_t* image, std::int64_t capacity)
    : image_(image), capacity_(capacity) {
  std::fill_n(image_, capacity_, std::uint8_t{0xFF});
}

bool HexImageParser::TakeLine(std::string_view line) {
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.empty() || line.front() != ':') {
    return true;
  }
  if (!IsWellFormedRecord(line)) {
    invalidLine_ = lineNumber_;
    return false;
  }
  return TakeRecord(line);
}

bool HexImageParser::TakeRecord(std::string_view record) {
  const int type = HexPairValue(record, kTypePosition);
  switch (type) {
    case kDataType:
      StoreData(record);
      return true;
    case kEndType:
      endSeen_ = true;
      return false;
    case kSegmentType:
    case kLinearType:
      return TakeBase(record, type);
    default:
      return true;
  }
}

void HexImageParser::StoreData(std::string_view record) {
  const int count = HexPairValue(record, kCountPosition);
  index_ = base_ + 256 * HexPairValue(record, kAddressPosition) +
           HexPairValue(record, kAddressPosition + 2);
  // Bytes below address 0 are passed over; at the end of the memory the rest of the record is
  // dropped and the index stays there.
  for (int k = 0; k < count && index_ < capacity_; ++k, ++index_) {
    if (index_ >= 0) {
      image_[index_] = static_cast<std::uint8_t>(
          HexPairValue(record, kDataPosition + 2 * static_cast<std::size_t>(k)));
    }
  }
}

bool HexImageParser::TakeBase(std::string_view record, int type) {
  const int high = HexPairValue(record, kDataPosition);
  const int low = HexPairValue(record, kDataPosition + 2);
  if (high < 0 || low < 0) {
    invalidLine_ = lineNumber_;
    return false;
  }
  const std::int64_t value = 256 * high + low;
  if (type == kSegmentType) {
    base_ = 16 * value;
  } else {
    // A linear base is a signed 32-bit address: from 0x8000 on it lies below address 0.
    base_ = 65536 * (value < 0x8000 ? value : value - 0x10000);
  }
  return true;
}

HexLoadResult HexImageParser::Result() const {
  if (invalidLine_ != 0) {
    return {.length = 0, .invalidLine = invalidLine_};
  }
  if (!endSeen_) {
    return {.length = capacity_ + 1, .invalidLine = 0};
  }
  return {.length = index_, .invalidLine = 0};
}

}  // namespace quintarel
