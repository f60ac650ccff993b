// SPDX-License-Identifier: MIT
#include "devices/ChipClock.h"

#include <array>

namespace quintarel {
namespace {

using Table = std::array<ClockSource, 16>;  // by CKSEL3..0

constexpr ClockSource Rc(std::int32_t hz) {
  return {ClockKind::InternalRc, hz};
}

constexpr ClockSource kExt{ClockKind::ExternalClock};
constexpr ClockSource kXtal{ClockKind::Crystal};
constexpr ClockSource kLfXtal{ClockKind::LowFrequencyCrystal};
constexpr ClockSource kExtRc{ClockKind::ExternalRc};
constexpr ClockSource k128k{ClockKind::Internal128kHz, 128'000};
constexpr ClockSource kUlp{ClockKind::InternalUlp, 32'000};
constexpr ClockSource kPll16M{ClockKind::Pll, 16'000'000};  // the 64 MHz PLL divided by 4
constexpr ClockSource kNone{ClockKind::Reserved};

// The "Device Clocking Options" tables, CKSEL 0000 first.
// clang-format off
constexpr Table kTiny12{kExt,  kExt,  Rc(1'200'000), Rc(1'200'000), Rc(1'200'000), kExtRc, kExtRc, kExtRc,
                        kLfXtal, kLfXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kTiny2313{kExt, kNone, Rc(4'000'000), kNone, Rc(8'000'000), kNone, k128k, kNone,
                          kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kTiny24{kExt, kNone, Rc(8'000'000), kNone, k128k, kNone, kLfXtal, kNone,
                        kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// CKSEL 0011, the ATtiny15 compatibility mode, is decoded on its own below.
constexpr Table kTiny25{kExt, kPll16M, Rc(8'000'000), kNone, k128k, kNone, kLfXtal, kNone,
                        kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// Also the ATtiny26 with PLLCK unprogrammed.
constexpr Table kOldMega{kExt, Rc(1'000'000), Rc(2'000'000), Rc(4'000'000), Rc(8'000'000), kExtRc, kExtRc, kExtRc,
                         kExtRc, kLfXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// 0110 and 0111 are the full-swing crystal oscillator.
constexpr Table kMega48{kExt, kNone, Rc(8'000'000), k128k, kLfXtal, kLfXtal, kXtal, kXtal,
                        kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kMega162{kExt, kNone, Rc(8'000'000), kNone, kLfXtal, kLfXtal, kLfXtal, kLfXtal,
                         kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kMega165{kExt, kNone, Rc(8'000'000), kNone, kNone, kNone, kLfXtal, kLfXtal,
                         kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kTiny261{kExt, kPll16M, Rc(8'000'000), k128k, kNone, kNone, kLfXtal, kLfXtal,
                         kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kTiny167{kExt, kNone, Rc(8'000'000), k128k, kLfXtal, kLfXtal, kLfXtal, kLfXtal,
                         kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// The odd codes of the crystal range select its start-up time.
constexpr Table kTiny841{kExt, kNone, Rc(8'000'000), kNone, kUlp, kNone, kLfXtal, kNone,
                         kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
constexpr Table kUsb{kExt, kNone, Rc(8'000'000), kNone, kNone, kNone, kNone, kNone,
                     kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// 0011 is the PLL from the RC oscillator; 0101 the PLL from an external clock is the board's.
constexpr Table kPwm{kExt, kNone, Rc(8'000'000), kPll16M, kNone, kExt, kNone, kNone,
                     kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal, kXtal};
// The transceiver's 16 MHz crystal is the only crystal these chips drive. Which codes select
// it is taken as either reading of the data sheets we had (0110, or 1110 and 1111): each is
// told as a crystal, so a write of it asks first.
constexpr Table kRf{kExt, kNone, Rc(16'000'000), k128k, kNone, kNone, kXtal, kNone,
                    kNone, kNone, kNone, kNone, kNone, kNone, kXtal, kXtal};
// clang-format on

// CKSEL1..0 only.
constexpr std::array<ClockSource, 4> kTiny88{kExt, kNone, Rc(8'000'000), k128k};
constexpr std::array<ClockSource, 4> kTiny828{kExt, kNone, Rc(8'000'000), kUlp};
constexpr std::array<ClockSource, 4> kTiny13{kExt, Rc(4'800'000), Rc(9'600'000), k128k};

constexpr std::uint8_t kPllck = 0x80;  // ATtiny26 low fuse bit 7, programmed for the PLL
constexpr std::uint8_t kPllCksel = 0x1;

ClockSource Source(ClockScheme scheme, std::uint8_t lowFuse) {
  const std::uint8_t cksel = lowFuse & 0x0F;
  switch (scheme) {
    case ClockScheme::Tiny12:
      return kTiny12[cksel];
    case ClockScheme::Tiny13:
      return kTiny13[cksel & 0x03];
    case ClockScheme::Tiny15:
      // CKSEL1..0 select only start-up times.
      return Rc(1'600'000);
    case ClockScheme::Tiny2313:
      return kTiny2313[cksel];
    case ClockScheme::Tiny24:
      return kTiny24[cksel];
    case ClockScheme::Tiny25:
      if (cksel == 0x3) {
        // Runs at the ATtiny15's 1.6 MHz: the RC oscillator trimmed down, the clock divided by 4.
        return {ClockKind::InternalRc, 6'400'000, 4};
      }
      return kTiny25[cksel];
    case ClockScheme::Tiny26:
      if ((lowFuse & kPllck) == 0) {
        return cksel == kPllCksel ? kPll16M : kNone;
      }
      return kOldMega[cksel];
    case ClockScheme::OldMega:
      return kOldMega[cksel];
    case ClockScheme::Mega48:
      return kMega48[cksel];
    case ClockScheme::Mega162:
      return kMega162[cksel];
    case ClockScheme::Mega165:
      return kMega165[cksel];
    case ClockScheme::Tiny261:
      return kTiny261[cksel];
    case ClockScheme::Tiny88:
      return kTiny88[cksel & 0x03];
    case ClockScheme::Tiny167:
      return kTiny167[cksel];
    case ClockScheme::Tiny841:
      return kTiny841[cksel];
    case ClockScheme::Tiny828:
      return kTiny828[cksel & 0x03];
    case ClockScheme::Usb:
      return kUsb[cksel];
    case ClockScheme::Pwm:
      return kPwm[cksel];
    case ClockScheme::Rf:
      return kRf[cksel];
  }
  return kNone;
}

// No chip keeps a clock bit outside its low and high fuses.
std::uint8_t ByteValue(ConfigByte byte, std::uint8_t lowFuse, std::uint8_t highFuse) {
  switch (byte) {
    case ConfigByte::LF:
      return lowFuse;
    case ConfigByte::HF:
      return highFuse;
    default:
      return 0xFF;
  }
}

}  // namespace

ClockSource ClockOf(const DeviceEntry& device, std::uint8_t lowFuse, std::uint8_t highFuse) {
  const ChipProgramming& chip = device.programming;
  ClockSource source = Source(chip.clockScheme, lowFuse);
  const FuseBit& ckdiv8 = chip.keyBits.ckdiv8;
  // The ATtiny15 mode keeps its own division.
  if (source.divider == 1 && ckdiv8.ProgrammedIn(ByteValue(ckdiv8.byte, lowFuse, highFuse))) {
    source.divider = 8;
  }
  return source;
}

}  // namespace quintarel
