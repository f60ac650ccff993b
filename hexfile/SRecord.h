// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hexfile/HexLoadResult.h"

namespace quintarel {

// Motorola S-records: each line 'S', the type digit, the count of the bytes after it (two
// hexadecimal digits), the address (2 bytes for S0, S1, S5 and S9; 3 for S2, S6 and S8; 4 for
// S3 and S7), the data and a checksum, the ones' complement of the sum of the count, address and
// data bytes.

// Reads an S-record text into `image`, which has room for `capacity` bytes: fills it with 0xFF
// and stores the data of the S1, S2 and S3 records at their addresses. After an optional UTF-8
// byte-order mark, lines end at CR, LF or CR LF; blank lines are passed over, blanks may stand
// before and after a record, and every other line must be a record whose count matches its
// length and whose checksum matches its bytes (else SRecordInvalidLine or SRecordWrongChecksum,
// with the line's number). S0 (the header) is passed over; an S5 or S6 record must count the
// data records before it (else SRecordWrongCount); an S7, S8 or S9 record ends the file, and
// the lines after it are not read. A text that ends neither with one of those nor with a count
// record may have been cut short: NoEndRecord. No record at all is Empty. The length is the
// highest end of any data record, as for Intel HEX (HexLoadResult).
[[nodiscard]] HexLoadResult ParseSRecordImage(std::string_view text, std::uint8_t* image,
                                              std::int64_t capacity);
// The same with the bytes no record gives holding fill instead of 0xFF.
[[nodiscard]] HexLoadResult ParseSRecordImage(std::string_view text, std::uint8_t* image,
                                              std::int64_t capacity, std::uint8_t fill);

// The image of `size` bytes as the S-record text that srec_cat writes of the same binary with
// -header "" -execution-start-address 0 and the address length chosen here: an empty S0
// header, a data record of 32 bytes for every 32 from address 0 (the last one shorter where the
// size is no multiple of 32), the count of those (S5, or S6 beyond 65535 records) and the end
// record. Addresses are S1 with S9 up to 64 KB, S2 with S8 up to 16 MB, S3 with S7 beyond.
// Every line ends with a lone LF.
std::string SRecordImageText(const std::uint8_t* image, std::int64_t size);

}  // namespace quintarel
