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
    // The reference gives these the ATtiny26's lock write, the value in the second byte.
    {"ATTiny261", "LB write", "the data sheet's Write Lock Bits is AC E0 00 with the value last"},
    {"ATTiny461", "LB write", "the data sheet's Write Lock Bits is AC E0 00 with the value last"},
    {"ATTiny861", "LB write", "the data sheet's Write Lock Bits is AC E0 00 with the value last"},
    {"ATTiny828", "EF write",
     "the data sheet has BODPD1..0 at bits 7..6 and BODACT1..0 at bits 5..4 beside BOOTSZ1..0 "
     "and BOOTRST; the reference takes bits 4..0"},
    {"ATMega324PB", "EF write",
     "the data sheet has CFD, clock failure detection, at bit 3 above BODLEVEL2..0"},
    {"ATTiny43U", "erase time", "the data sheet gives tWD_ERASE 4.0 ms, not 1 ms"},
    {"ATMega169", "config write time", "the data sheet gives tWD_FUSE 4.5 ms, not 2 ms"},
    {"ATMega169A", "config write time", "the data sheet gives tWD_FUSE 4.5 ms, not 2 ms"},
};

}  // namespace

std::span<const KnownDisagreement> KnownDisagreements() {
  return kKnown;
}

}  // namespace quintarel
