// SPDX-License-Identifier: MIT
#include "link/ChipBytes.h"

#include <algorithm>

#include "link/FrameExchange.h"
#include "link/Instructions.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

// Reads with the index in the third byte: signature and calibration.
LinkResult ReadIndexed(ProgrammerPort& port, Instruction (*read)(std::uint8_t),
                       std::span<std::uint8_t> out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!SendInstruction(port, read(std::uint8_t(i)))) {
      return kTransferFailed;
    }
    out[i] = ReplyData(port);
  }
  return kDone;
}

// One configuration byte as the chip gives it; 0xFF, with nothing sent, for a byte it lacks.
LinkResult ReadConfiguration(ProgrammerLink& link, const DeviceEntry& chip, ConfigByte byte,
                             std::uint8_t& out) {
  const ConfigInstructions& config = chip.programming.Config(byte);
  if (!chip.programming.Has(byte)) {
    out = 0xFF;
    return kDone;
  }
  if (!SendInstruction(link.port, instruction::ReadConfig(config))) {
    return kTransferFailed;
  }
  out = ConfigValueFromReply(config, ReplyData(link.port));
  return kDone;
}

// A configuration write and the wait for it; a chip that stays busy fails the write. Nothing
// is sent for a byte the chip lacks.
LinkResult WriteConfiguration(ProgrammerLink& link, const DeviceEntry& chip, ConfigByte byte,
                              std::uint8_t value) {
  if (!chip.programming.Has(byte)) {
    return kDone;
  }
  if (!SendInstruction(link.port, instruction::WriteConfig(chip.programming.Config(byte), value))) {
    return kTransferFailed;
  }
  return WaitReady(link, chip.programming, chip.programming.writeTimes.configUs) == kDone
             ? kDone
             : kTransferFailed;
}

}  // namespace

LinkResult ReadSignatureBytes(ProgrammerLink& link, std::span<std::uint8_t, 3> out) {
  return ReadIndexed(link.port, &instruction::ReadSignature, out);
}

LinkResult ReadCalibration(ProgrammerLink& link, std::uint8_t count,
                           std::span<std::uint8_t, 4> out) {
  return ReadIndexed(link.port, &instruction::ReadCalibration,
                     std::span<std::uint8_t>(out).first(std::min<std::size_t>(count, out.size())));
}

LinkResult ReadFuseBytesAlreadyEntered(ProgrammerLink& link, const DeviceEntry& chip,
                                       std::span<std::uint8_t, 3> out) {
  constexpr ConfigByte kReadOrder[3] = {ConfigByte::HF, ConfigByte::LF, ConfigByte::EF};
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (ReadConfiguration(link, chip, kReadOrder[i], out[i]) != kDone) {
      return kTransferFailed;
    }
  }
  return kDone;
}

LinkResult ReadLockByteAlreadyEntered(ProgrammerLink& link, const DeviceEntry& chip,
                                      std::uint8_t& out) {
  return ReadConfiguration(link, chip, ConfigByte::LB, out);
}

LinkResult ReadFuseBytes(ProgrammerLink& link, const DeviceEntry& chip,
                         std::span<std::uint8_t, 3> out) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  return ReadFuseBytesAlreadyEntered(link, chip, out);
}

LinkResult ReadLockByte(ProgrammerLink& link, const DeviceEntry& chip, std::uint8_t& out) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  return ReadLockByteAlreadyEntered(link, chip, out);
}

LinkResult WriteFuseBytes(ProgrammerLink& link, const DeviceEntry& chip,
                          std::span<const std::uint8_t, 3> in) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  constexpr ConfigByte kWriteOrder[3] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF};
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (WriteConfiguration(link, chip, kWriteOrder[i], in[i]) != kDone) {
      return kTransferFailed;
    }
  }
  return kDone;
}

LinkResult WriteLockByte(ProgrammerLink& link, const DeviceEntry& chip, std::uint8_t value) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  return WriteConfiguration(link, chip, ConfigByte::LB, value);
}

LinkResult EraseChip(ProgrammerLink& link, const DeviceEntry& chip) {
  if (EnterProgramming(link) != kDone) {
    return kNoAnswer;
  }
  if (!SendInstruction(link.port, instruction::ChipErase())) {
    return kTransferFailed;
  }
  return WaitReady(link, chip.programming, chip.programming.writeTimes.eraseUs);
}

}  // namespace quintarel
