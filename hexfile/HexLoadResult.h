// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quintarel {

// Why an Intel HEX file or text gives no image to program or compare.
enum class HexRefusal {
  None,
  // The file itself.
  NoSuchFile,
  PermissionDenied,
  NotRegularFile,
  TooLarge,  // more text than kLargestImageText
  ReadFailed,
  // Its text.
  Empty,          // not a single record
  InvalidLine,    // invalidLine is not a well-formed record
  WrongChecksum,  // invalidLine's checksum does not match its bytes
  NoEndRecord,    // records without the end record: the file may have been cut short
};

// What reading an Intel HEX text into a memory image gave.
struct HexLoadResult {
  // How many bytes from address 0 the caller is to program or compare: the highest end of any
  // data record, in whatever order the records come. 0 when no record holds data; above the
  // capacity when some data lies beyond the memory, so that the file is refused as too large.
  // Only 1 to capacity is a length to use, and only without a refusal.
  std::int64_t length = 0;
  // The 1-based number of the line that InvalidLine or WrongChecksum refuses; else 0. Lines
  // end at CR, LF or CR LF.
  std::int64_t invalidLine = 0;
  // The image of a refused file is not to be used.
  HexRefusal refusal = HexRefusal::None;

  friend bool operator==(const HexLoadResult&, const HexLoadResult&) = default;
};

// The length in the 32 bits of the transfer rules: beyond every memory stays beyond it, so the
// rules refuse it.
inline std::int32_t Length32(const HexLoadResult& loaded) {
  return std::int32_t(
      std::clamp<std::int64_t>(loaded.length, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace quintarel
