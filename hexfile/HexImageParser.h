#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// The most characters of a line that a record can use: the colon and the byte count, address,
// type, 255 data bytes and checksum as two digits each. Anything after them is never read.
inline constexpr std::size_t kLongestRecordLine = 1 + 2 * (1 + 2 + 1 + 255 + 1);

// Turns the lines of an Intel HEX text, one at a time, into a memory image, so that a file and a
// text in memory are read by the same rules.
class HexImageParser {
 public:
  // Fills the `capacity` bytes of `image` with 0xFF, the value of an erased cell.
  HexImageParser(std::uint8_t* image, std::int64_t capacity);

  // Takes the next line, without its LF (a CR before it is dropped here). False once the end
  // record or a malformed record line has been taken: the lines after it are not to be read.
  bool TakeLine(std::string_view line);

  HexLoadResult Result() const;

 private:
  bool TakeRecord(std::string_view record);
  void StoreData(std::string_view record);
  bool TakeBase(std::string_view record, int type);

  std::uint8_t* image_;
  std::int64_t capacity_;
  std::int64_t base_ = 0;
  std::int64_t index_ = 0;
  std::int64_t lineNumber_ = 0;
  std::int64_t invalidLine_ = 0;
  bool endSeen_ = false;
};

}  // namespace quintarel
