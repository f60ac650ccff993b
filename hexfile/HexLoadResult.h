// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quintarel {

// Why an image file or text gives no image to program or compare: an Intel HEX file, and the
// other formats of ImageFormats.h.
enum class HexRefusal {
  None,
  // The file itself.
  NoSuchFile,
  PermissionDenied,
  NotRegularFile,
  TooLarge,  // more text than kLargestImageText
  ReadFailed,
  // Its text.
  Empty,  // not a single record: no text, or blanks and line ends alone
  // invalidLine starts with ':' but is not a well-formed record: a field is missing or holds no
  // hexadecimal digits, or anything (a blank too) follows the checksum on its line, so that no
  // byte the line holds is passed over unread.
  InvalidLine,
  // invalidLine is neither empty nor a record, as it does not start with ':': a remark, blanks
  // before the colon or a line of blanks among records, or text of another kind altogether.
  NotARecord,
  WrongChecksum,  // invalidLine's checksum does not match its bytes
  NoEndRecord,    // records without the end record: the file may have been cut short
  // The other formats (ImageFormats.h); NoEndRecord and Empty say of an S-record what they
  // say of Intel HEX.
  UnknownFormat,         // neither the content nor the name tells the format
  SRecordInvalidLine,    // invalidLine is not a well-formed S-record
  SRecordWrongChecksum,  // invalidLine's checksum does not match its bytes
  SRecordWrongCount,     // invalidLine's count record differs from the data records before it
  NotAvrElf,             // an ELF file, or one read as ELF, that is no AVR program
  DamagedElf,            // an ELF file that is cut short or whose tables do not hold together
  ElfUnavailable,        // an ELF file, and this build reads none (built without libelf)
};

// What reading an Intel HEX text (or an image file of another format, ImageFormats.h) into a
// memory image gave.
struct HexLoadResult {
  // How many bytes from address 0 the caller is to program or compare: the highest end of any
  // data record, in whatever order the records come (of an ELF file's sections in the memory;
  // a binary file's size). 0 when no record holds data; above the capacity when some data lies
  // beyond the memory, so that the file is refused as too large. Only 1 to capacity is a
  // length to use, and only without a refusal.
  std::int64_t length = 0;
  // The 1-based number of the line that InvalidLine, NotARecord or WrongChecksum refuses, or
  // the S-record twins and SRecordWrongCount; else 0. Lines end at CR, LF or CR LF.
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
