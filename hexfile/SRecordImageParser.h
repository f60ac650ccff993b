// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

struct SRecordBytes;

// Turns the lines of an S-record text into a memory image, by the rules of ParseSRecordImage
// (SRecord.h).
class SRecordImageParser {
 public:
  // Fills the `capacity` bytes of `image` with fill: 0xFF, the value of an erased cell, unless
  // a caller tells which bytes the text holds by another fill.
  SRecordImageParser(std::uint8_t* image, std::int64_t capacity, std::uint8_t fill = 0xFF);

  // Reads the lines of `text` up to the end record or the first refused line.
  void Read(std::string_view text);

  HexLoadResult Result() const;

 private:
  const char* ReadRecord(const char* record, const char* end);
  bool Refuse(HexRefusal refusal);
  bool TakeRecord(const SRecordBytes& record);
  void StoreData(const SRecordBytes& record);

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

}  // namespace quintarel
