// SPDX-License-Identifier: MIT
#include "hexfile/HexImageParser.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "hexfile/HexPairRun.h"

namespace quintarel {
// The bytes of a record from its count to its checksum, each decoded once.
struct RecordBytes {
  std::array<std::uint8_t, 255 + 5> bytes;  // count, address high and low, type, data, checksum
  int count = 0;

  int Type() const { return bytes[3]; }
  std::int64_t Address() const { return 256 * bytes[1] + bytes[2]; }
  const std::uint8_t* Data() const { return bytes.data() + 4; }
};

namespace {

constexpr int kDataType = 0x00;
constexpr int kEndType = 0x01;
constexpr int kSegmentType = 0x02;
constexpr int kLinearType = 0x04;

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// Whether the characters from `place` to `end` are blanks and line ends only.
bool BlankToTheEnd(const char* place, const char* end) {
  return std::all_of(place, end, [](char c) { return c == ' ' || c == '\t' || IsLineEnd(c); });
}

}  // namespace

HexImageParser::HexImageParser(std::uint8_t* image, std::int64_t capacity, std::uint8_t fill)
    : image_(image), capacity_(capacity) {
  std::fill_n(image_, capacity_, fill);
}

void HexImageParser::Read(std::string_view text) {
  const char* place = text.data();
  const char* const end = place + text.size();
  // Every line is empty or a record that ends at its checksum, so the line end is always where
  // the reading stands: no line is searched for its end.
  while (place != end) {
    ++lineNumber_;
    if (*place == ':') {
      place = ReadRecord(place + 1, end);
      if (place == nullptr || place == end) {
        return;
      }
      if (!IsLineEnd(*place)) {
        Refuse(HexRefusal::InvalidLine);
        return;
      }
    } else if (!IsLineEnd(*place)) {
      // A text of blanks alone holds nothing to refuse: it is empty.
      if (recordSeen_ || !BlankToTheEnd(place, end)) {
        Refuse(HexRefusal::NotARecord);
      }
      return;
    }
    const bool crLf = *place == '\r' && place + 1 != end && place[1] == '\n';
    place += crLf ? 2 : 1;
  }
}

// The record whose count begins at `fields`, in a text that ends at `end`: where its checksum
// ends, or null once the reading is over. Every field from the count to the checksum must be
// there and hold digits: a line end among them is no digit, so a record is never read past its
// line.
const char* HexImageParser::ReadRecord(const char* fields, const char* end) {
  recordSeen_ = true;
  RecordBytes record;
  unsigned sum = 0;
  if (end - fields < 2 || !DecodeHexPairs(fields, 1, record.bytes.data(), sum)) {
    Refuse(HexRefusal::InvalidLine);
    return nullptr;
  }
  record.count = record.bytes[0];
  const std::ptrdiff_t length = 2 * (record.count + 5);
  if (end - fields < length ||
      !DecodeHexPairs(fields + 2, record.count + 4, &record.bytes[1], sum)) {
    Refuse(HexRefusal::InvalidLine);
    return nullptr;
  }
  // The bytes from the count to the checksum add up to a multiple of 256.
  if (sum % 256 != 0) {
    Refuse(HexRefusal::WrongChecksum);
    return nullptr;
  }
  return TakeRecord(record) ? fields + length : nullptr;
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
      const std::int64_t value = 256 * record.Data()[0] + record.Data()[1];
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
  if (stored > 0) {
    std::copy_n(record.Data(), stored, image_ + first);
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
