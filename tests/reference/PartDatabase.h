// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/PartPattern.h"

namespace quintarel {

// One memory of a part; counts are bytes, delays microseconds, 0 where the database is silent.
struct PartMemory {
  std::string name;  // "flash", "eeprom", "lfuse", "lock", ...
  std::int64_t size = 0;
  bool paged = false;
  std::int64_t pageSize = 0;
  std::int64_t numPages = 0;
  std::int64_t minWriteDelay = 0;
  std::int64_t maxWriteDelay = 0;
  // By instruction name: "read", "write", "read_lo", ..., "loadpage_hi", "writepage".
  std::map<std::string, PartPattern> instructions;

  const PartPattern* Instruction(std::string_view name) const;
};

struct Part {
  std::string id;    // "m164p"
  std::string desc;  // "ATmega164P"
  std::optional<std::array<std::uint8_t, 3>> signature;
  std::int64_t chipEraseDelay = 0;
  std::map<std::string, PartPattern> instructions;  // "pgm_enable", "chip_erase"
  std::vector<PartMemory> memories;                 // in the order the database gives them

  const PartPattern* Instruction(std::string_view name) const;
  const PartMemory* Memory(std::string_view name) const;
};

// The parts of an avrdude.conf in file order, each with what it inherits from its parent
// already merged in.
struct PartDatabase {
  std::vector<Part> parts;

  const Part* FindById(std::string_view id) const;
};

// Throws std::runtime_error naming the line of anything that does not fit the format.
PartDatabase ParsePartDatabase(std::string_view text);

}  // namespace quintarel
