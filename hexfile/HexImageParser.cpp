// SPDX-License-Identifier: MIT
#include "hexfile/HexImageParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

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

// The next line end at or after a place in the text. Each of CR and LF is searched for with
// memchr, and searched again only once the reading has passed where it was last found, so that
// a text that has no LF (CR-only lines) is searched for one once, not once per line.
class LineEnds {
 public:
  LineEnds(const char* begin, const char* end)
      : end_(end), nextLf_(Find(begin, '\n')), nextCr_(Find(begin, '\r')) {}

  const char* From(const char* place) {
    if (nextLf_ < place) {
      nextLf_ = Find(place, '\n');
    }
    if (nextCr_ < place) {
      nextCr_ = Find(place, '\r');
    }
    return std::min(nextLf_, nextCr_);
  }

 private:
  const char* Find(const char* from, char wanted) const {
    const void* found = std::memchr(from, wanted, std::size_t(end_ - from));
    return found != nullptr ? static_cast<const char*>(found) : end_;
  }

  const char* end_;
  const char* nextLf_;
  const char* nextCr_;
};

}  // namespace

HexImageParser::HexImageParser(std::uint8_t* image, std::int64_t capacity)
    : image_(image), capacity_(capacity) {
  std::fill_n(image_, capacity_, std::uint8_t{0xFF});
}

void HexImageParser::Read(std::string_view text) {
  // An empty view may have no storage at all, which memchr must not be given.
  if (text.empty()) {
    return;
  }
  const char* place = text.data();
  const char* const end = place + text.size();
  LineEnds lineEnds(place, end);
  while (place != end) {
    ++lineNumber_;
    while (place != end && (*place == ' ' || *place == '\t')) {
      ++place;
    }
    if (place != end && *place == ':') {
      place = ReadRecord(place + 1, end);
      if (place == nullptr) {
        return;
      }
    }
    // A record's line usually ends right after its checksum.
    const char* lineEnd = place != end && IsLineEnd(*place) ? place : lineEnds.From(place);
    if (lineEnd == end) {
      return;
    }
    const bool crLf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
    place = lineEnd + (crLf ? 2 : 1);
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
