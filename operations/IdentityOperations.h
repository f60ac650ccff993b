// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// The signature as the chip gives it, each operation entering programming mode itself:
// link kDone with the bytes, else why not (kNoAnswer: the chip never answered the entry).
struct SignatureRead {
  LinkResult link = kDone;
  std::array<std::uint8_t, 3> signature{};
};
[[nodiscard]] SignatureRead ReadChipSignature(ProgrammerLink& link);

// The first count calibration bytes (none for a chip without a device chosen: then only the
// entry goes out).
struct CalibrationRead {
  LinkResult link = kDone;
  std::array<std::uint8_t, 4> bytes{};
  std::uint8_t count = 0;
  std::span<const std::uint8_t> Bytes() const { return std::span(bytes).first(count); }
};
[[nodiscard]] CalibrationRead ReadChipCalibration(ProgrammerLink& link, std::uint8_t count);

}  // namespace quintarel
