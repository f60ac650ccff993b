// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/ConfigText.h"
#include "cli/ConfigWriteText.h"
#include "cli/FuseArguments.h"
#include "devices/ChipClock.h"
#include "link/ChipBytes.h"
#include "link/FuseOrder.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"
#include "link/ResultCodes.h"
#include "operations/ConfigWriteCheck.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

namespace {

bool AllGiven(const DeviceEntry& chip, const FuseArguments& given) {
  return (given.bytes[0] || !chip.programming.Has(ConfigByte::LF)) &&
         (given.bytes[1] || !chip.programming.Has(ConfigByte::HF)) &&
         (given.bytes[2] || !chip.programming.Has(ConfigByte::EF));
}

}  // namespace

bool ChipSession::ReadId() {
  return Operate([&] {
    if (const LinkResult entered = EnterProgramming(link_); entered != kDone) {
      return Fail(LinkFailure(entered, text::kNoAnswer));
    }
    std::array<std::uint8_t, 3> signature{};
    if (const LinkResult result = ReadSignatureBytes(link_, signature); result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    output_.Json().Key("signature").Bytes(signature);
    output_.Value(HexBytesText(signature, " "));
    return true;
  });
}

bool ChipSession::ReadCal() {
  return Operate([&] {
    if (const LinkResult entered = EnterProgramming(link_); entered != kDone) {
      return Fail(LinkFailure(entered, text::kNoAnswer));
    }
    std::array<std::uint8_t, 4> calibration{};
    if (const LinkResult result = ReadCalibration(link_, device_->calCount, calibration);
        result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    const std::span<const std::uint8_t> bytes(calibration.data(), device_->calCount);
    output_.Json().Key("calibration").Bytes(bytes);
    output_.Value(HexBytesText(bytes, " "));
    return true;
  });
}

bool ChipSession::ReadFuses() {
  return Operate([&] {
    std::array<std::uint8_t, 3> read{};
    if (const LinkResult result = ReadFuseBytes(link_, *device_, read); result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    const FuseBytes fuses = FusesFromReadOrder(read);
    WriteFuseMembers(output_.Json(), *device_, fuses);
    output_.Value(FusesText(*device_, fuses));
    if (options_.explain) {
      const std::string clock = ClockLine(ClockOf(*device_, fuses.low, fuses.high));
      output_.Json().Key("clock").String(clock);
      output_.Value("Clock: " + clock);
    }
    return true;
  });
}

bool ChipSession::VerifyFuses(const Command& command) {
  if (const std::string problem = FuseArgumentsProblem(*device_, command.fuses, "compare");
      !problem.empty()) {
    return Fail({FailureKind::Usage, problem});
  }
  return Operate([&] {
    std::array<std::uint8_t, 3> read{};
    if (const LinkResult result = ReadFuseBytes(link_, *device_, read); result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    const FuseBytes fuses = FusesFromReadOrder(read);
    WriteFuseMembers(output_.Json(), *device_, fuses);
    if (!FusesAgreeWhereGiven(*device_, command.fuses, fuses)) {
      Fail({FailureKind::Differences, text::kVerifyFailedLockBits});
      output_.Detail("Read: " + FusesText(*device_, fuses));
      return false;
    }
    output_.Success(text::kVerified);
    return true;
  });
}

bool ChipSession::WriteAllowed(ConfigByte written, const ConfigBytes& next) {
  if (options_.force) {
    return true;
  }
  const auto sck = std::find_if(kSckRates.begin(), kSckRates.end(),
                                [this](const SckRate& rate) { return rate.value == sckValue_; });
  const PlannedConfigWrite plan =
      PlanConfigWrite(link_, *device_, written, next, sck != kSckRates.end() ? sck->hz : 0);
  if (plan.read != kDone) {
    return Fail(LinkFailure(plan.read, cli_text::kTransferFailed));
  }
  if (!plan.review.NeedsConfirmation()) {
    return true;
  }
  const std::vector<std::string> lines =
      RefusedWriteLines(plan.review, plan.clockBefore, plan.clockAfter);
  Fail({FailureKind::Operation, lines.front()});
  for (std::size_t i = 1; i < lines.size(); ++i) {
    output_.Detail(lines[i]);
  }
  return false;
}

bool ChipSession::WriteFuses(const Command& command) {
  if (const std::string problem = FuseArgumentsProblem(*device_, command.fuses, "write");
      !problem.empty()) {
    return Fail({FailureKind::Usage, problem});
  }
  return Operate([&] {
    if (!WriteCleared(PlannedWrite::Fuses)) {
      return false;
    }
    // The bytes not named are written as the chip holds them, read in this same operation.
    std::array<std::uint8_t, 3> held{0xFF, 0xFF, 0xFF};
    if (!AllGiven(*device_, command.fuses)) {
      if (const LinkResult result = ReadFuseBytes(link_, *device_, held); result != kDone) {
        return Fail(LinkFailure(result, cli_text::kTransferFailed));
      }
    }
    const FuseBytes meant = FusesMeant(command.fuses, FusesFromReadOrder(held));
    if (!WriteAllowed(ConfigByte::LF, {meant.low, meant.high, meant.extended, 0xFF})) {
      return false;
    }
    FuseBytes readBack;
    if (const LinkResult result = WriteFusesAndReadBack(link_, *device_, meant, readBack);
        result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed, cli_text::kFuseWriteCancelled));
    }
    WriteFuseMembers(output_.Json(), *device_, readBack);
    if (!FusesAgree(*device_, meant, readBack)) {
      Fail({FailureKind::Differences, text::kFuseWriteFailed});
      output_.Detail("Read back: " + FusesText(*device_, readBack));
      return false;
    }
    output_.Success(text::kFusesWritten);
    return true;
  });
}

bool ChipSession::ReadLock() {
  return Operate([&] {
    std::uint8_t lock = 0xFF;
    if (const LinkResult result = ReadLockByte(link_, *device_, lock); result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    output_.Json().Key("lb").Number(lock);
    output_.Value(LockText(lock));
    return true;
  });
}

bool ChipSession::VerifyLock(const Command& command) {
  return Operate([&] {
    std::uint8_t lock = 0xFF;
    if (const LinkResult result = ReadLockByte(link_, *device_, lock); result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed));
    }
    output_.Json().Key("lb").Number(lock);
    if (!ConfigAgrees(*device_, ConfigByte::LB, command.lock, lock)) {
      Fail({FailureKind::Differences, text::kLockVerifyFailed});
      output_.Detail("Read: " + LockText(lock));
      return false;
    }
    output_.Success(text::kVerified);
    return true;
  });
}

bool ChipSession::WriteLock(const Command& command) {
  return Operate([&] {
    if (!WriteCleared(PlannedWrite::Lock) ||
        !WriteAllowed(ConfigByte::LB, {0xFF, 0xFF, 0xFF, command.lock})) {
      return false;
    }
    std::uint8_t readBack = 0xFF;
    if (const LinkResult result = WriteLockAndReadBack(link_, *device_, command.lock, readBack);
        result != kDone) {
      return Fail(LinkFailure(result, cli_text::kTransferFailed, cli_text::kLockWriteCancelled));
    }
    output_.Json().Key("lb").Number(readBack);
    if (!ConfigAgrees(*device_, ConfigByte::LB, command.lock, readBack)) {
      Fail({FailureKind::Differences, text::kLockWriteFailed});
      output_.Detail("Read back: " + LockText(readBack));
      return false;
    }
    output_.Success(text::kLockWritten);
    return true;
  });
}

}  // namespace quintarel
