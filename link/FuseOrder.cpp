// SPDX-License-Identifier: MIT
#include "link/FuseOrder.h"

#include "link/ChipBytes.h"
#include "link/ResultCodes.h"

namespace quintarel {

FuseBytes FusesFromReadOrder(const std::array<std::uint8_t, 3>& read) {
  return {.high = read[0], .low = read[1], .extended = read[2]};
}

std::array<std::uint8_t, 3> FusesInWriteOrder(const FuseBytes& fuses) {
  return {fuses.low, fuses.high, fuses.extended};
}

LinkResult WriteFusesAndReadBack(ProgrammerLink& link, const DeviceEntry& chip,
                                 const FuseBytes& fuses, FuseBytes& readBack) {
  if (const LinkResult written = WriteFuseBytes(link, chip, FusesInWriteOrder(fuses));
      written != kDone) {
    return written;
  }
  std::array<std::uint8_t, 3> read{};
  if (const LinkResult result = ReadFuseBytesAlreadyEntered(link, chip, read); result != kDone) {
    return result;
  }
  readBack = FusesFromReadOrder(read);
  return kDone;
}

LinkResult WriteLockAndReadBack(ProgrammerLink& link, const DeviceEntry& chip, std::uint8_t lock,
                                std::uint8_t& readBack) {
  if (const LinkResult written = WriteLockByte(link, chip, lock); written != kDone) {
    return written;
  }
  return ReadLockByteAlreadyEntered(link, chip, readBack);
}

LinkResult ReadBytesBeforeWrite(ProgrammerLink& link, const DeviceEntry& chip, ConfigByte written,
                                ConfigBytes& bytes) {
  if (written == ConfigByte::LB) {
    return ReadLockByte(link, chip, bytes[std::size_t(ConfigByte::LB)]);
  }
  std::array<std::uint8_t, 3> read{};
  if (const LinkResult result = ReadFuseBytes(link, chip, read); result != kDone) {
    return result;
  }
  const FuseBytes held = FusesFromReadOrder(read);
  bytes[std::size_t(ConfigByte::LF)] = held.low;
  bytes[std::size_t(ConfigByte::HF)] = held.high;
  bytes[std::size_t(ConfigByte::EF)] = held.extended;
  return kDone;
}

bool ConfigAgrees(const DeviceEntry& chip, ConfigByte byte, std::uint8_t meant, std::uint8_t read) {
  const std::uint8_t bits = chip.programming.Config(byte).bits;
  return (meant & bits) == (read & bits);
}

bool FusesAgree(const DeviceEntry& chip, const FuseBytes& meant, const FuseBytes& read) {
  return ConfigAgrees(chip, ConfigByte::HF, meant.high, read.high) &&
         ConfigAgrees(chip, ConfigByte::LF, meant.low, read.low) &&
         ConfigAgrees(chip, ConfigByte::EF, meant.extended, read.extended);
}

}  // namespace quintarel
