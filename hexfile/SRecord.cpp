// SPDX-License-Identifier: MIT
#include "hexfile/SRecord.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "hexfile/HexPair.h"

namespace quintarel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Where a record's count begins: after 'S' and the type digit.
constexpr std::size_t kCountPosition = 2;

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

// One record's bytes after its count, each decoded once: address, data and checksum.
struct SRecordBytes {
  std::array<std::uint8_t, 255> bytes{};
  int type = -1;    // -1: not a well-formed record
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
  std::uint8_t Data(int k) const { return bytes[std::size_t(address + k)]; }
  // The count, address, data and checksum add up to 0xFF in their low byte.
  bool ChecksumMatches() const {
    unsigned sum = unsigned(count);
    for (int k = 0; k < count; ++k) {
      sum += bytes[std::size_t(k)];
    }
    return (sum & 0xFF) == 0xFF;
  }
};

// A record of a known type whose count is its length, in hexadecimal digits throughout, with
// room for its address and checksum, and no data where its type takes none.
SRecordBytes DecodeRecord(std::string_view record) {
  SRecordBytes decoded;
  if (record.size() < kCountPosition || record[0] != 'S' || record[1] < '0' || record[1] > '9') {
    return decoded;
  }
  const int type = record[1] - '0';
  const int address = kAddressBytes[std::size_t(type)];
  const int count = HexPairValue(record, kCountPosition);
  if (address == 0 || count < address + 1 ||
      record.size() != kCountPosition + 2 + 2 * std::size_t(count) ||
      (!IsData(type) && type != 0 && count != address + 1)) {
    return decoded;
  }
  for (int k = 0; k < count; ++k) {
    const int value = HexPairValue(record, kCountPosition + 2 + 2 * std::size_t(k));
    if (value < 0) {
      return decoded;
    }
    decoded.bytes[std::size_t(k)] = std::uint8_t(value);
  }
  decoded.type = type;
  decoded.count = count;
  decoded.address = address;
  return decoded;
}

class SRecordParser {
 public:
  SRecordParser(std::uint8_t* image, std::int64_t capacity) : image_(image), capacity_(capacity) {
    std::fill_n(image_, capacity_, std::uint8_t{0xFF});
  }

  // False once an end record or a refused line has been taken.
  bool TakeLine(std::string_view line) {
    ++lineNumber_;
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
      return true;
    }
    line = line.substr(start, line.find_last_not_of(kBlanks) + 1 - start);
    recordSeen_ = true;
    const SRecordBytes record = DecodeRecord(line);
    if (record.type < 0) {
      return Refuse(HexRefusal::SRecordInvalidLine);
    }
    if (!record.ChecksumMatches()) {
      return Refuse(HexRefusal::SRecordWrongChecksum);
    }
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

  HexLoadResult Result() const {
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

 private:
  bool Refuse(HexRefusal refusal) {
    refusal_ = refusal;
    refusedLine_ = lineNumber_;
    return false;
  }

  void StoreData(const SRecordBytes& record) {
    ++dataRecords_;
    const std::int64_t first = record.Address();
    const int count = record.DataCount();
    // Bytes beyond the memory are not stored; the length they give refuses the file.
    const std::int64_t stored = std::clamp<std::int64_t>(capacity_ - first, 0, count);
    for (int k = 0; k < stored; ++k) {
      image_[first + k] = record.Data(k);
    }
    if (count > 0) {
      highestEnd_ = std::max(highestEnd_, first + count);
    }
  }

  std::uint8_t* image_;
  std::int64_t capacity_;
  std::int64_t highestEnd_ = 0;
  std::int64_t dataRecords_ = 0;
  std::int64_t lineNumber_ = 0;
  std::int64_t refusedLine_ = 0;
  HexRefusal refusal_ = HexRefusal::None;
  bool recordSeen_ = false;
  bool endSeen_ = false;
  bool lastWasCount_ = false;
};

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
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  SRecordParser parser(image, capacity);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    if (!parser.TakeLine(text.substr(0, end))) {
      break;
    }
    const bool crLf = text.substr(end).starts_with("\r\n");
    text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
  }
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
