// SPDX-License-Identifier: MIT
#include "link/Instructions.h"

namespace quintarel {
namespace {

std::uint8_t High(std::int32_t address) {
  return std::uint8_t((address >> 8) & 0xFF);
}
std::uint8_t Low(std::int32_t address) {
  return std::uint8_t(address & 0xFF);
}

constexpr std::uint8_t kLoadLow = 0x40, kLoadHigh = 0x48;

}  // namespace

namespace instruction {

Instruction ProgrammingEnable() {
  return {0xAC, 0x53, 0x00, 0x00};
}
Instruction ChipErase() {
  return {0xAC, 0x80, 0x00, 0x00};
}
Instruction PollReady() {
  return {0xF0, 0x00, 0x00, 0x00};
}
Instruction ReadSignature(std::uint8_t index) {
  return {0x30, 0x00, index, 0x00};
}
Instruction ReadCalibration(std::uint8_t index) {
  return {0x38, 0x00, index, 0x00};
}
Instruction ReadFlash(bool highByte, std::int32_t word) {
  return {std::uint8_t(highByte ? 0x28 : 0x20), High(word), Low(word), 0x00};
}
Instruction LoadExtendedAddress(std::int32_t word) {
  return {0x4D, 0x00, std::uint8_t((word >> 16) & 0xFF), 0x00};
}
Instruction ReadEeprom(std::int32_t address) {
  return {0xA0, High(address), Low(address), 0x00};
}
Instruction WriteEeprom(std::int32_t address, std::uint8_t data) {
  return {0xC0, High(address), Low(address), data};
}
Instruction LoadFlashPage(bool highByte, std::int32_t wordInPage, std::uint8_t data) {
  return {highByte ? kLoadHigh : kLoadLow, 0x00, Low(wordInPage), data};
}
Instruction WriteFlashPage(std::int32_t word) {
  return {0x4C, High(word), Low(word), 0x00};
}
Instruction WriteFlashByte(bool highByte, std::int32_t word, std::uint8_t data) {
  return {highByte ? kLoadHigh : kLoadLow, High(word), Low(word), data};
}
Instruction ReadConfig(const ConfigInstructions& config) {
  return {config.read[0], config.read[1], 0x00, 0x00};
}
Instruction WriteConfig(const ConfigInstructions& config, std::uint8_t value) {
  const auto sent = std::uint8_t(value | ~config.bits);
  if (config.valueInSecondByte) {
    return {config.write[0], sent, 0x00, 0x00};
  }
  return {config.write[0], config.write[1], 0x00, sent};
}

}  // namespace instruction

std::uint8_t ConfigValueFromReply(const ConfigInstructions& config, std::uint8_t reply) {
  return std::uint8_t((reply & config.bits) | ~config.bits);
}

DecodedInstruction DecodeInstruction(const ChipProgramming& chip, const Instruction& frame) {
  using Kind = DecodedInstruction::Kind;
  DecodedInstruction decoded;
  const std::int32_t address = frame[1] << 8 | frame[2];
  const auto is = [&](Kind kind, std::int32_t at, bool high = false) {
    decoded.kind = kind;
    decoded.address = at;
    decoded.highByte = high;
    decoded.data = frame[3];
    return decoded;
  };

  // The configuration bytes first: on some chips their write shares its first byte with
  // Programming Enable and Chip Erase.
  for (std::size_t i = 0; i < chip.config.size(); ++i) {
    const ConfigInstructions& config = chip.config[i];
    if (config.bits == 0) {
      continue;
    }
    if (frame[0] == config.read[0] && frame[1] == config.read[1]) {
      decoded.config = ConfigByte(i);
      return is(Kind::ReadConfig, 0);
    }
    if (frame[0] != config.write[0]) {
      continue;
    }
    if (config.valueInSecondByte) {
      // The bits the chip lacks must be 1, as the data sheet's pattern gives them.
      const auto fixed = std::uint8_t(~config.bits);
      if ((frame[1] & fixed) == (config.write[1] & fixed)) {
        decoded.config = ConfigByte(i);
        is(Kind::WriteConfig, 0);
        decoded.data = std::uint8_t(frame[1] | fixed);
        return decoded;
      }
    } else if (frame[1] == config.write[1]) {
      decoded.config = ConfigByte(i);
      return is(Kind::WriteConfig, 0);
    }
  }

  const bool paged = chip.flashWriting == FlashWriting::Paged;
  switch (frame[0]) {
    case 0xAC:
      if (frame[1] == 0x53) {
        return is(Kind::ProgrammingEnable, 0);
      }
      if (frame[1] == 0x80) {
        return is(Kind::ChipErase, 0);
      }
      break;
    case 0xF0:
      if (chip.busyPoll) {
        return is(Kind::PollReady, 0);
      }
      break;
    case 0x30:
      return is(Kind::ReadSignature, frame[2]);
    case 0x38:
      return is(Kind::ReadCalibration, frame[2]);
    case 0x20:
    case 0x28:
      return is(Kind::ReadFlash, address, frame[0] == 0x28);
    case 0x4D:
      if (chip.flashAddressing == FlashAddressing::ExtendedByte && frame[1] == 0x00) {
        return is(Kind::LoadExtendedAddress, frame[2]);
      }
      break;
    case 0xA0:
      return is(Kind::ReadEeprom, address);
    case 0xC0:
      return is(Kind::WriteEeprom, address);
    case kLoadLow:
    case kLoadHigh:
      return is(paged ? Kind::LoadFlashPage : Kind::WriteFlashByte, paged ? frame[2] : address,
                frame[0] == kLoadHigh);
    case 0x4C:
      if (paged) {
        return is(Kind::WriteFlashPage, address);
      }
      break;
  }
  return DecodedInstruction{};
}

}  // namespace quintarel
