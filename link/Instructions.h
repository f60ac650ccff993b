// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "devices/ChipProgramming.h"

namespace quintarel {

// One four-byte serial programming instruction as it goes on the wire.
using Instruction = std::array<std::uint8_t, 4>;

// Every instruction the routines send, built in one place; the emulated chip decodes them with
// DecodeInstruction below. Addresses are word addresses for flash, byte addresses for EEPROM.
namespace instruction {

Instruction ProgrammingEnable();
Instruction ChipErase();
Instruction PollReady();
Instruction ReadSignature(std::uint8_t index);
Instruction ReadCalibration(std::uint8_t index);
Instruction ReadFlash(bool highByte, std::int32_t word);
// Chips with FlashAddressing::ExtendedByte: the bank (bits 23..16) of word, which the flash
// reads and the page write take until the next one.
Instruction LoadExtendedAddress(std::int32_t word);
Instruction ReadEeprom(std::int32_t address);
Instruction WriteEeprom(std::int32_t address, std::uint8_t data);
// Paged chips: one byte into the page buffer, then the page written from its last word.
Instruction LoadFlashPage(bool highByte, std::int32_t wordInPage, std::uint8_t data);
Instruction WriteFlashPage(std::int32_t word);
// Byte-wise chips: one byte programmed at once.
Instruction WriteFlashByte(bool highByte, std::int32_t word, std::uint8_t data);
Instruction ReadConfig(const ConfigInstructions& config);
// Bits the chip lacks are sent as 1.
Instruction WriteConfig(const ConfigInstructions& config, std::uint8_t value);

}  // namespace instruction

// What a chip makes of a frame by its own instruction set.
struct DecodedInstruction {
  enum class Kind {
    Undefined,
    ProgrammingEnable,
    ChipErase,
    PollReady,
    ReadSignature,
    ReadCalibration,
    ReadFlash,
    LoadExtendedAddress,
    ReadEeprom,
    WriteEeprom,
    LoadFlashPage,
    WriteFlashPage,
    WriteFlashByte,
    ReadConfig,
    WriteConfig,
  };
  Kind kind = Kind::Undefined;
  std::int32_t address = 0;  // word, byte, index, word in page or bank, as the kind has it
  bool highByte = false;
  ConfigByte config = ConfigByte::LF;
  std::uint8_t data = 0;  // the value written; for a config write only the chip's bits count
};

DecodedInstruction DecodeInstruction(const ChipProgramming& chip, const Instruction& frame);

// The value of a configuration byte from the data byte of its read: bits the chip lacks read 1.
std::uint8_t ConfigValueFromReply(const ConfigInstructions& config, std::uint8_t reply);

}  // namespace quintarel
