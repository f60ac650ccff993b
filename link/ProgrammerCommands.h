// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"

namespace quintarel {

// The programmer's own two-byte commands: EE value sets the SCK rate, EF value the target's
// supply voltage. Neither touches the break or the chip. kDone, or kTransferFailed when fewer
// than two bytes came back. A value answered is kept in the port's settings, to be sent again
// to a programmer plugged in again.
[[nodiscard]] LinkResult SendSckCommand(ProgrammerLink& link, std::uint8_t value);

// The programmer's SCK rates, fastest first, each with its command value: 500 divided by the
// rate in kHz, 0 for 1 MHz.
struct SckRate {
  std::uint8_t value;
  std::int32_t hz;
};
inline constexpr std::array<SckRate, 5> kSckRates{
    {{0x00, 1'000'000}, {0x02, 250'000}, {0x0A, 50'000}, {0x32, 10'000}, {0xFA, 2'000}}};
[[nodiscard]] LinkResult SendVoltageCommand(ProgrammerLink& link, std::uint8_t value);

}  // namespace quintarel
