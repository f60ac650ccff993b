// SPDX-License-Identifier: MIT
#include "hexfile/SRecordImageParser.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "hexfile/HexPairRun.h"

namespace quintarel {
// One record's bytes after its count, each decoded once: address, data and checksum.
struct SRecordBytes {
  std::array<std::uint8_t, 255> bytes;
  int type = 0;
  int count = 0;    // the bytes after the count
  int address = 0;  // how many of them are the address

  std::int64_t Address() const {
    std::int64_t value = 0;
    for (int k = 0; k < address; ++k) {
      value = 256 * value + bytes[std::size_t(k)];
    }
    return value;
  }
  int DataCount() const { return count - address - 1; }
  const std::uint8_t* Data() const { return bytes.data() + address; }
};

namespace {

// Where a record's count begins: after 'S' and the type digit.
constexpr std::ptrdiff_t kCountPosition = 2;
// Where its address begins, after the count's two digits.
constexpr std::ptrdiff_t kAddressPosition = kCountPosition + 2;

// The address bytes of each record type, S0 to S9; 0 for S4, which is reserved.
constexpr std::array<int, 10> kAddressBytes = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

bool IsData(int type) {
  return type >= 1 && type <= 3;
}
bool IsCount(int type) {
  return type == 5 || type == 6;
}
bool IsEnd(int type) {
  return type >= 7;
}

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

const char* SkipBlanks(const char* place, const char* end) {
  while (place != end && (*place == ' ' || *place == '\t')) {
    ++place;
  }
  return place;
}

}  // namespace

SRecordImageParser::SRecordImageParser(std::uint8_t* image, std::int64_t capacity,
                                       std::uint8_t fill)
    : image_(image), capacity_(capacity) {
  std::fill_n(image_, capacity_, fill);
}

void SRecordImageParser::Read(std::string_view text) {
  const char* place = text.data();
  const char* const end = place + text.size();
  // A record's count gives its length, and only blanks may follow it on its line, so the
  // reading always stands at a line end after a record: no line is searched for its end.
  while (place != end) {
    ++lineNumber_;
    place = SkipBlanks(place, end);
    if (place == end) {
      return;
    }
    if (!IsLineEnd(*place)) {
      place = ReadRecord(place, end);
      if (place == nullptr || place == end) {
        return;
      }
    }
    const bool crLf = *place == '\r' && place + 1 != end && place[1] == '\n';
    place += crLf ? 2 : 1;
  }
}

// The record that begins at `record`, in a text that ends at `end`: where the blanks after its
// checksum end, at a line end or the text's end, or null once the reading is over. Its fields
// must all be digits, so a record whose count is longer than its line meets the line end among
// them and is refused.
const char* SRecordImageParser::ReadRecord(const char* record, const char* end) {
  recordSeen_ = true;
  if (end - record < kAddressPosition || record[0] != 'S' || record[1] < '0' || record[1] > '9') {
    Refuse(HexRefusal::SRecordInvalidLine);
    return nullptr;
  }
  SRecordBytes decoded;
  decoded.type = record[1] - '0';
  decoded.address = kAddressBytes[std::size_t(decoded.type)];
  std::uint8_t count = 0;
  unsigned sum = 0;
  if (!DecodeHexPairs(record + kCountPosition, 1, &count, sum)) {
    Refuse(HexRefusal::SRecordInvalidLine);
    return nullptr;
  }
  decoded.count = count;
  const char* const fields = record + kAddressPosition;
  const bool fieldsFit =
      decoded.address > 0 && decoded.count >= decoded.address + 1 &&
      (IsData(decoded.type) || decoded.type == 0 || decoded.count == decoded.address + 1) &&
      end - fields >= 2 * std::ptrdiff_t(decoded.count);
  if (!fieldsFit || !DecodeHexPairs(fields, decoded.count, decoded.bytes.data(), sum)) {
    Refuse(HexRefusal::SRecordInvalidLine);
    return nullptr;
  }
  const char* const after = SkipBlanks(fields + 2 * decoded.count, end);
  if (after != end && !IsLineEnd(*after)) {
    Refuse(HexRefusal::SRecordInvalidLine);
    return nullptr;
  }
  // The count, address, data and checksum add up to 0xFF in their low byte.
  if ((sum & 0xFF) != 0xFF) {
    Refuse(HexRefusal::SRecordWrongChecksum);
    return nullptr;
  }
  return TakeRecord(decoded) ? after : nullptr;
}

bool SRecordImageParser::Refuse(HexRefusal refusal) {
  refusal_ = refusal;
  refusedLine_ = lineNumber_;
  return false;
}

bool SRecordImageParser::TakeRecord(const SRecordBytes& record) {
  lastWasCount_ = IsCount(record.type);
  if (IsData(record.type)) {
    StoreData(record);
  } else if (lastWasCount_ && record.Address() != dataRecords_) {
    return Refuse(HexRefusal::SRecordWrongCount);
  } else if (IsEnd(record.type)) {
    endSeen_ = true;
    return false;
  }
  return true;
}

void SRecordImageParser::StoreData(const SRecordBytes& record) {
  ++dataRecords_;
  const std::int64_t first = record.Address();
  const int count = record.DataCount();
  // Bytes beyond the memory are not stored; the length they give refuses the file.
  const std::int64_t stored = std::clamp<std::int64_t>(capacity_ - first, 0, count);
  if (stored > 0) {
    std::copy_n(record.Data(), stored, image_ + first);
  }
  if (count > 0) {
    highestEnd_ = std::max(highestEnd_, first + count);
  }
}

HexLoadResult SRecordImageParser::Result() const {
  if (refusal_ != HexRefusal::None) {
    return {.length = 0, .invalidLine = refusedLine_, .refusal = refusal_};
  }
  if (!recordSeen_) {
    return {.length = 0, .invalidLine = 0, .refusal = HexRefusal::Empty};
  }
  if (!endSeen_ && !lastWasCount_) {
    return {.length = 0, .invalidLine = 0, .refusal = HexRefusal::NoEndRecord};
  }
  return {.length = highestEnd_, .invalidLine = 0, .refusal = HexRefusal::None};
}

}  // namespace quintarel
