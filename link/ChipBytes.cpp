#include "link/ChipBytes.h"

#include <algorithm>

#include "link/FrameExchange.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"

namespace quintarel {
namespace {

// Reads with the index in the third byte: signature and calibration.
int ReadIndexed(ProgrammerPort& port, std::uint8_t instruction, std::span<std::uint8_t> out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!SendInstruction(port, instruction, 0x00, std::uint8_t(i), 0x00)) {
      return kTransferFailed;
    }
    out[i] = ReplyData(port);
  }
  return kDone;
}

// A configuration write and its busy poll; a poll that does not read ready fails the write.
int WriteConfiguration(ProgrammerLink& link, std::uint8_t instruction, std::uint8_t value) {
  if (!SendInstruction(link.port, 0xAC, instruction, 0x00, value)) {
    return kTransferFailed;
  }
  return WaitReady(link) == kDone ? kDone : kTransferFailed;
}

}  // namespace

int ReadSignatureBytes(ProgrammerLink& link, std::span<std::uint8_t, 3> out) {
  return ReadIndexed(link.port, 0x30, out);
}

int ReadCalibration(ProgrammerLink& link, std::uint8_t count, std::span<std::uint8_t, 4> out) {
  return ReadIndexed(link.port, 0x38,
                     std::span<std::uint8_t>(out).first(std::min<std::size_t>(count, out.size())));
}

int ReadFuseBytes(ProgrammerLink& link, std::span<std::uint8_t, 3> out) {
  ResetAndSync(link);
  constexpr std::uint8_t kReads[3][2] = {{0x58, 0x08}, {0x50, 0x00}, {0x50, 0x08}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (!SendInstruction(link.port, kReads[i][0], kReads[i][1], 0x00, 0x00)) {
      return kTransferFailed;
    }
    out[i] = ReplyData(link.port);
  }
  return kDone;
}

int ReadLockByte(ProgrammerLink& link, std::uint8_t& out) {
  ResetAndSync(link);
  if (!SendInstruction(link.port, 0x58, 0x00, 0x00, 0x00)) {
    return kTransferFailed;
  }
  out = ReplyData(link.port);
  return kDone;
}

int WriteFuseBytes(ProgrammerLink& link, std::span<const std::uint8_t, 3> in) {
  ResetAndSync(link);
  constexpr std::uint8_t kWrites[3] = {0xA0, 0xA8, 0xA4};
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (WriteConfiguration(link, kWrites[i], in[i]) != kDone) {
      return kTransferFailed;
    }
  }
  return kDone;
}

int WriteLockByte(ProgrammerLink& link, std::uint8_t value) {
  ResetAndSync(link);
  return WriteConfiguration(link, 0xE0, value);
}

int EraseChip(ProgrammerLink& link) {
  ResetAndSync(link);
  if (!SendInstruction(link.port, 0xAC, 0x80, 0x00, 0x00)) {
    return kTransferFailed;
  }
  return WaitReady(link);
}

}  // namespace quintarel
