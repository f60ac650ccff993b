// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "devices/DeviceTable.h"

namespace quintarel {

// The maker byte of every chip in the table: the first signature byte.
inline constexpr std::uint8_t kAtmelMaker = 0x1E;

// What a signature says of the chip.
struct ChipIdentity {
  enum class Outcome { ForeignMaker, NotInTable, Found };
  Outcome outcome = Outcome::ForeignMaker;
  const DeviceEntry* device = nullptr;  // when Found
};

// The chip of the signature among the devices offered (by name; the whole table when none are
// named), so that a front end that lists only some of them detects only those.
ChipIdentity IdentifyChip(const std::array<std::uint8_t, 3>& signature,
                          std::span<const std::string_view> offered = {});

}  // namespace quintarel
