// SPDX-License-Identifier: MIT
#include "operations/WriteGuard.h"

#include <bit>

#include "link/ChipBytes.h"
#include "link/ProgrammingMode.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace {

bool LockCanRefuse(PlannedWrite write) {
  return write == PlannedWrite::Memory || write == PlannedWrite::Fuses;
}

}  // namespace

bool LockForbidsWrites(const DeviceEntry& chip, std::uint8_t lock) {
  const std::uint8_t bits = chip.programming.Config(ConfigByte::LB).bits;
  if (bits == 0) {
    return false;
  }
  const int lowest = std::countr_zero(bits);
  const std::uint8_t modeBits = std::uint8_t((0x03 << lowest) & bits);
  return (lock & modeBits) != modeBits;
}

bool LockMayExplainDifferences(ProgrammerLink& link, const DeviceEntry& chip) {
  std::uint8_t lock = 0xFF;
  return ReadLockByte(link, chip, lock) != kDone || LockForbidsWrites(chip, lock);
}

const char* VerifyFailedText(bool lockMayExplain) {
  return lockMayExplain ? operation_text::kVerifyFailedLockBits : operation_text::kVerifyFailed;
}

WriteCheck CheckAttachedChip(ProgrammerLink& link, const DeviceEntry& chosen) {
  WriteCheck check;
  if (const LinkResult entered = EnterProgramming(link); entered != kDone) {
    return {.outcome = WriteCheck::Outcome::LinkFailed, .link = entered};
  }
  if (const LinkResult read = ReadSignatureBytes(link, check.signature); read != kDone) {
    return {.outcome = WriteCheck::Outcome::LinkFailed, .link = read};
  }
  check.attached =
      FindDeviceBySignature(check.signature[0], check.signature[1], check.signature[2]);
  if (check.signature != chosen.signature) {
    check.outcome = WriteCheck::Outcome::OtherChip;
  }
  return check;
}

WriteCheck CheckChipBeforeWrite(ProgrammerLink& link, const DeviceEntry& chosen,
                                PlannedWrite write) {
  WriteCheck check = CheckAttachedChip(link, chosen);
  if (check.outcome != WriteCheck::Outcome::Clear || !LockCanRefuse(write)) {
    return check;
  }
  if (const LinkResult read = ReadLockByte(link, chosen, check.lock); read != kDone) {
    return {.outcome = WriteCheck::Outcome::LinkFailed, .link = read};
  }
  if (LockForbidsWrites(chosen, check.lock)) {
    check.outcome = WriteCheck::Outcome::Locked;
  }
  return check;
}

}  // namespace quintarel
