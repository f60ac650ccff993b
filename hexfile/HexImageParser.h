// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Turns the lines of an Intel HEX text into a memory image.
struct RecordBytes;

class HexImageParser {
 public:
  // Fills the `capacity` bytes of `image` with fill: 0xFF, the value of an erased cell, unless
  // a caller tells which bytes the text holds by another fill.
  HexImageParser(std::uint8_t* image, std::int64_t capacity, std::uint8_t fill = 0xFF);

  // Reads the lines of `text`, which end at CR, LF or CR LF, up to the end record or the first
  // refused line: the lines after it are not read. Each line is empty or a record from its colon
  // in the first column to its checksum at the line's end, as avr-objcopy takes them; any other
  // line refuses the text (NotARecord), and so does anything after a checksum (InvalidLine), so
  // that no data goes unread. Empty lines may come before the first record too, which
  // avr-objcopy refuses and DetectImageFormat passes over. A text of blanks and line ends alone
  // is empty.
  void Read(std::string_view text);

  HexLoadResult Result() const;

 private:
  const char* ReadRecord(const char* fields, const char* end);
  bool Refuse(HexRefusal refusal);
  bool TakeRecord(const RecordBytes& record);
  void StoreData(const RecordBytes& record);

  std::uint8_t* image_;
  std::int64_t capacity_;
  std::int64_t base_ = 0;
  std::int64_t highestEnd_ = 0;
  std::int64_t lineNumber_ = 0;
  std::int64_t refusedLine_ = 0;
  HexRefusal refusal_ = HexRefusal::None;
  bool recordSeen_ = false;
  bool endSeen_ = false;
};

}  // namespace quintarel
