// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace quintarel {

// The four configuration bytes as the editor shows them.
enum class ConfigByte { LF, HF, EF, LB };

// All four, in the order of the enumeration.
inline constexpr std::array kConfigBytes{ConfigByte::LF, ConfigByte::HF, ConfigByte::EF,
                                         ConfigByte::LB};

// How a chip's flash takes its data: through a page buffer committed a page at a time, or
// (the two oldest tiny parts) each byte programmed on its own as it arrives.
enum class FlashWriting { Paged, ByteWise };

// The instructions of one configuration byte. A read is `read[0] read[1] 00 00` with the byte
// in the fourth reply byte. A write is `write[0] write[1] 00 value`, or, on chips that take
// the value in the second byte (the lock bits of the oldest tiny parts), `write[0] value 00 00`
// with write[1] 0xFF: every bit there that is not the chip's is 1.
// bits: the bits the chip has, 0 when it lacks the byte (then nothing is ever sent for it);
// every other bit is sent as 1 and reads as 1.
struct ConfigInstructions {
  std::array<std::uint8_t, 2> read{};
  std::array<std::uint8_t, 2> write{};
  bool valueInSecondByte = false;
  std::uint8_t bits = 0;
  friend bool operator==(const ConfigInstructions&, const ConfigInstructions&) = default;
};

// The longest times the data sheet gives for each kind of write, in microseconds. On a chip
// with the busy poll they bound the polling; without it they are waited out.
struct WriteTimes {
  std::int32_t flashUs = 0;   // a page, or a byte on byte-wise chips
  std::int32_t eepromUs = 0;  // one byte
  std::int32_t eraseUs = 0;   // the whole chip
  std::int32_t configUs = 0;  // one fuse or lock byte
  friend bool operator==(const WriteTimes&, const WriteTimes&) = default;
};

// One fuse bit by its byte and mask; mask 0 where the chip has no such bit.
struct FuseBit {
  ConfigByte byte = ConfigByte::LF;
  std::uint8_t mask = 0;
  constexpr bool Exists() const { return mask != 0; }
  // Programmed means 0.
  constexpr bool ProgrammedIn(std::uint8_t value) const { return Exists() && (value & mask) == 0; }
  friend bool operator==(const FuseBit&, const FuseBit&) = default;
};

// The fuse bits that decide how a chip can still be reached and what an erase keeps.
struct KeyFuseBits {
  FuseBit spien;     // serial programming enabled
  FuseBit eesave;    // EEPROM kept through a chip erase
  FuseBit rstdisbl;  // RESET becomes an I/O pin: serial programming is gone
  FuseBit dwen;      // debugWIRE takes RESET over: serial programming is gone
  FuseBit ckdiv8;    // the system clock divided by 8
  // Whether the fuse write changes SPIEN too (ATtiny12, ATtiny15L), so that unprogramming it
  // ends serial programming; elsewhere the chip keeps it programmed whatever is sent.
  bool spienWritable = false;
  friend bool operator==(const KeyFuseBits&, const KeyFuseBits&) = default;
};

// Which data sheet table the clock select bits of the low fuse follow.
enum class ClockScheme {
  Tiny12,    // CKSEL3..0: external clock, internal RC 1.2 MHz, external RC, crystals
  Tiny13,    // CKSEL1..0: external clock, internal RC 4.8 or 9.6 MHz, 128 kHz
  Tiny15,    // CKSEL1..0 select start-up times only: always the internal 1.6 MHz RC
  Tiny2313,  // CKSEL3..0: external clock, internal RC 4 or 8 MHz, 128 kHz, crystals
  Tiny24,    // CKSEL3..0: external clock, internal RC 8 MHz, 128 kHz, crystals
  Tiny25,    // as Tiny24, plus the 16 MHz PLL and the 6.4 MHz ATtiny15 mode
  Tiny26,    // CKSEL3..0 with PLLCK: external clock, internal RC 1 to 8 MHz, PLL, crystals
  OldMega,   // CKSEL3..0: external clock, internal RC 1 to 8 MHz, external RC, crystals
  Mega48,    // CKSEL3..0: external clock, internal RC 8 MHz, 128 kHz, crystals
  Mega162,   // CKSEL3..0: external clock, internal RC 8 MHz, crystals
  Mega165,   // CKSEL3..0: external clock, internal RC 8 MHz, crystals
  Tiny261,   // CKSEL3..0: external clock, the 16 MHz PLL, internal RC 8 MHz, 128 kHz, crystals
  Tiny88,    // CKSEL1..0: external clock, internal RC 8 MHz, 128 kHz
  Tiny167,   // CKSEL3..0: external clock, internal RC 8 MHz, 128 kHz, crystals
  Tiny841,   // CKSEL3..0: external clock, internal RC 8 MHz, the 32 kHz ULP oscillator, crystals
  Tiny828,   // CKSEL1..0: external clock, internal RC 8 MHz, the 32 kHz ULP oscillator
  Usb,       // CKSEL3..0: external clock, internal RC 8 MHz, crystals for the USB clock
  Pwm,       // CKSEL3..0: external clock, internal RC 8 MHz, the 16 MHz PLL, crystals
  Rf,        // CKSEL3..0: external clock, internal RC 16 MHz, 128 kHz, the transceiver crystal
};

// How a flash word address reaches the chip: whole in the two address bytes of each
// instruction, or, on chips with more than 64K words (128 KB), with its bank (bits 23..16) set
// beforehand by Load Extended Address, which the chip keeps until it is sent again.
enum class FlashAddressing { SixteenBit, ExtendedByte };

// Everything the serial programming routines need to know of one chip.
struct ChipProgramming {
  FlashWriting flashWriting = FlashWriting::Paged;
  bool busyPoll = false;  // whether the chip answers Poll RDY/BSY; elsewhere F0 is undefined
  WriteTimes writeTimes;
  std::array<ConfigInstructions, 4> config{};  // by ConfigByte
  KeyFuseBits keyBits;
  ClockScheme clockScheme = ClockScheme::Mega48;
  FlashAddressing flashAddressing = FlashAddressing::SixteenBit;

  constexpr const ConfigInstructions& Config(ConfigByte byte) const {
    return config[static_cast<std::size_t>(byte)];
  }
  constexpr bool Has(ConfigByte byte) const { return Config(byte).bits != 0; }
  friend bool operator==(const ChipProgramming&, const ChipProgramming&) = default;
};

}  // namespace quintarel
