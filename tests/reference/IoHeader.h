// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintarel {

// One fuse byte as an avr-libc io header names it: the name of each bit ("" where it names
// none), and the default the header gives.
struct HeaderFuse {
  std::array<std::string, 8> names;  // by bit number
  std::optional<std::uint8_t> defaultValue;
};

// What the io header of one part says of it.
struct IoHeader {
  std::optional<std::array<std::uint8_t, 3>> signature;
  std::optional<int> fuseCount;   // FUSE_MEMORY_SIZE
  std::vector<HeaderFuse> fuses;  // low, high, extended, as far as it has them
};

// The header of a part as its data sheet names it ("ATmega8A": iom8a.h), its own definitions
// only; nothing when avr-libc has none for it.
std::optional<IoHeader> LoadIoHeader(std::string_view part);

// Where the headers are: Debian's avr-libc package.
bool IoHeadersInstalled();

// Reads the definitions of header texts, in order.
IoHeader ParseIoHeader(const std::vector<std::string>& texts);

}  // namespace quintarel
