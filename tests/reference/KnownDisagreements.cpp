// SPDX-License-Identifier: MIT
#include "tests/reference/KnownDisagreements.h"

namespace quintarel {
namespace {

// Each examined against the chip's data sheet, which sides with our table.
constexpr KnownDisagreement kKnown[] = {
    {"ATMega162", "EF write",
     "the data sheet has M161C at bit 4 and BODLEVEL2..0 at bits 3..1; the reference takes "
     "bits 2..0 and fixes the rest at 1"},
    {"ATTiny13", "erase time", "the ATtiny13A, same signature, gives tWD_ERASE 9.0 ms"},
    {"ATMega8", "config write time", "the data sheet gives tWD_FUSE 4.5 ms, not 2 ms"},
    {"ATMega8535", "config write time", "the data sheet gives tWD_FUSE 4.5 ms, not 2 ms"},
    {"ATMega32", "config write time", "the data sheet gives tWD_FUSE 4.5 ms, not 2 ms"},
    // The current data sheet adds the 6.4 MHz byte of the ATtiny15 compatibility mode.
    {"ATTiny25", "calibration count", "two bytes: 8 MHz, and 6.4 MHz for ATtiny15 mode"},
    {"ATTiny45", "calibration count", "two bytes: 8 MHz, and 6.4 MHz for ATtiny15 mode"},
    {"ATTiny85", "calibration count", "two bytes: 8 MHz, and 6.4 MHz for ATtiny15 mode"},
};

}  // namespace

std::span<const KnownDisagreement> KnownDisagreements() {
  return kKnown;
}

}  // namespace quintarel
