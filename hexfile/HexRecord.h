// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// The record that closes every Intel HEX text.
inline constexpr std::string_view kHexEndRecord = ":00000001FF";

// Characters of one 16-byte data record, without a line end.
inline constexpr std::size_t kHexRecordLength = 43;

// The data record of sixteen bytes at `address`, in upper-case digits with its checksum and no
// line end. Above 64 KB the address is the low 16 bits; the block's base comes from
// FormatBlockAddressRecords.
std::string FormatHexRecord(std::uint16_t address, std::span<const std::uint8_t, 16> bytes);

// The records that move a reader's base to the start of the 64 KB block `block` (block 1 starts
// at 0x10000), for a text that lists every block before it: type 02 with 0x1000 times the block
// while that fits its 16 bits (the first megabyte), as the AVR toolchain writes it, and type 04
// with the block number beyond. The first type 04 comes after a type 02 of 0, since readers such
// as avr-objcopy add the last segment base to the linear one.
std::vector<std::string> FormatBlockAddressRecords(std::uint16_t block);

}  // namespace quintarel
