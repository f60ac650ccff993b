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
    // avr-libc's io headers, where they depart from the data sheets.
    {"ATMega164", "header signature", "iom164p.h has the ATmega164A's 1E 94 0F"},
    {"ATMega164A", "header signature", "iom164a.h has the ATmega164P's 1E 94 0A"},
    {"ATMega165A", "header signature", "iom165.h has the ATmega169's 1E 94 05"},
    {"ATMega169A", "header signature", "iom169a.h has the ATmega169's 1E 94 05, not 1E 94 11"},
    {"ATTiny15L", "header LF default",
     "the seed's default 50 is kept: iotn15.h's DC has the unused bits 3 and 2 and BODLEVEL as "
     "1, which the editor's pinned boxes and the seed's entry never showed"},
    {"ATMega324PB", "header", "avr-libc has no header of the ATmega324PB"},
    {"ATMega328PB", "header", "avr-libc has no header of the ATmega328PB"},
    {"AT90PWM2", "header", "avr-libc has only io90pwmx.h for the AT90PWM2 and AT90PWM3"},
    {"ATTiny13", "header HF names",
     "the seed's caption SELFPRGEN of the bit the header calls SPMEN"},
    {"ATMega165", "header EF names",
     "the seed's caption RESERVED of a bit the header leaves unnamed"},
    {"ATMega169", "header EF names",
     "RSTDISBL at bit 0 is the ATmega169P/PA's; the ATmega169 has none, and a bit it lacks does "
     "nothing"},
    {"ATMega649P", "header EF names",
     "the data sheet has RSTDISBL at bit 0, as on the ATmega649; the header calls it RESERVED"},
    {"ATMega1280", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega1281", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega162", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega164", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega165", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega324", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega325", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega3250", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega640", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega644", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega645", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega6450", "header HF names",
     "the seed's caption ODCEN of OCDEN, kept as it has always shown"},
    {"ATMega16", "header LF default", "the data sheet's factory low fuse, not the header's 0xC1"},
    {"ATMega8535", "header LF default", "the data sheet's factory low fuse, not the header's 0xC1"},
    {"ATMega164", "header LF default", "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATMega164A", "header LF default", "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATMega324PA", "header LF default",
     "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATMega644", "header LF default", "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATMega644A", "header LF default", "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATMega1284P", "header LF default",
     "the data sheet's factory low fuse, not the header's 0x42"},
    {"ATTiny2313", "header LF default", "the data sheet's factory low fuse, not the header's 0x62"},
    {"ATTiny4313", "header LF default", "the data sheet's factory low fuse, not the header's 0x62"},
    {"ATTiny48", "header LF default", "the data sheet's factory low fuse, not the header's 0x62"},
    {"ATTiny88", "header LF default", "the data sheet's factory low fuse, not the header's 0x62"},
    {"ATMega32M1", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega64M1", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega8U2", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega16U2", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega32U2", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega16U4", "header LF default", "the data sheet's factory low fuse, not the header's 0x41"},
    {"ATMega32U4", "header LF default", "the data sheet's factory low fuse, not the header's 0x51"},
    {"AT90USB646", "header LF default", "the data sheet's factory low fuse, not the header's 0x62"},
    {"AT90USB1286", "header LF default",
     "the data sheet's factory low fuse, not the header's 0x62"},
    {"ATMega8U2", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega16U2", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega32U2", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega16U4", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega32U4", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega128RFA1", "header EF default",
     "the data sheet's factory extended fuse, not the header's 0xFF"},
    {"ATMega32U4", "header HF default",
     "the data sheet's BOOTSZ1..0 00 and JTAGEN programmed, not the header's 0xDD"},
    {"ATMega1284P", "header HF default",
     "the data sheet's BOOTSZ1..0 00 and JTAGEN programmed, not the header's 0x9D"},
};

}  // namespace

std::span<const KnownDisagreement> KnownDisagreements() {
  return kKnown;
}

}  // namespace quintarel
