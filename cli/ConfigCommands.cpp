// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/ConfigText.h"
#include "cli/ConfigWriteText.h"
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

FuseBytes FusesOf(const Command& command) {
  return {.high = command.bytes[1], .low = command.bytes[0], .extended = command.bytes[2]};
}

}  // namespace

bool ChipSession::ReadId() {
  return Operate([&] {
    if (const LinkResult entered = EnterProgramming(link_); entered != kDone) {
      output_.Failure(FailureText(entered, text::kNoAnswer));
      return false;
    }
    std::array<std::uint8_t, 3> signature{};
    if (const LinkResult result = ReadSignatureBytes(link_, signature); result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    output_.Value(HexBytesText(signature, " "));
    return true;
  });
}

bool ChipSession::ReadCal() {
  return Operate([&] {
    if (const LinkResult entered = EnterProgramming(link_); entered != kDone) {
      output_.Failure(FailureText(entered, text::kNoAnswer));
      return false;
    }
    std::array<std::uint8_t, 4> calibration{};
    if (const LinkResult result = ReadCalibration(link_, device_->calCount, calibration);
        result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    output_.Value(HexBytesText(std::span(calibration.data(), device_->calCount), " "));
    return true;
  });
}

bool ChipSession::ReadFuses() {
  return Operate([&] {
    std::array<std::uint8_t, 3> read{};
    if (const LinkResult result = ReadFuseBytes(link_, *device_, read); result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    const FuseBytes fuses = FusesFromReadOrder(read);
    output_.Value(FusesText(fuses));
    if (options_.explain) {
      output_.Value("Clock: " + ClockLine(ClockOf(*device_, fuses.low, fuses.high)));
    }
    return true;
  });
}

bool ChipSession::VerifyFuses(const Command& command) {
  return Operate([&] {
    std::array<std::uint8_t, 3> read{};
    if (const LinkResult result = ReadFuseBytes(link_, *device_, read); result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    if (!FusesAgree(*device_, FusesOf(command), FusesFromReadOrder(read))) {
      output_.Failure(text::kVerifyFailedLockBits);
      output_.Failure("Read: " + FusesText(FusesFromReadOrder(read)));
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
    output_.Failure(FailureText(plan.read, cli_text::kTransferFailed));
    return false;
  }
  if (!plan.review.NeedsConfirmation()) {
    return true;
  }
  for (const std::string& line :
       RefusedWriteLines(plan.review, plan.clockBefore, plan.clockAfter)) {
    output_.Failure(line);
  }
  return false;
}

bool ChipSession::WriteFuses(const Command& command) {
  return Operate([&] {
    const FuseBytes meant = FusesOf(command);
    if (!WriteAllowed(ConfigByte::LF, {meant.low, meant.high, meant.extended, 0xFF})) {
      return false;
    }
    FuseBytes readBack;
    if (const LinkResult result =
            WriteFusesAndReadBack(link_, *device_, FusesOf(command), readBack);
        result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    if (!FusesAgree(*device_, FusesOf(command), readBack)) {
      output_.Failure(text::kFuseWriteFailed);
      output_.Failure("Read back: " + FusesText(readBack));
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
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    output_.Value(LockText(lock));
    return true;
  });
}

bool ChipSession::VerifyLock(const Command& command) {
  return Operate([&] {
    std::uint8_t lock = 0xFF;
    if (const LinkResult result = ReadLockByte(link_, *device_, lock); result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    if (!ConfigAgrees(*device_, ConfigByte::LB, command.bytes[0], lock)) {
      output_.Failure(text::kLockVerifyFailed);
      output_.Failure("Read: " + LockText(lock));
      return false;
    }
    output_.Success(text::kVerified);
    return true;
  });
}

bool ChipSession::WriteLock(const Command& command) {
  return Operate([&] {
    if (!WriteAllowed(ConfigByte::LB, {0xFF, 0xFF, 0xFF, command.bytes[0]})) {
      return false;
    }
    std::uint8_t readBack = 0xFF;
    if (const LinkResult result = WriteLockAndReadBack(link_, *device_, command.bytes[0], readBack);
        result != kDone) {
      output_.Failure(FailureText(result, cli_text::kTransferFailed));
      return false;
    }
    if (!ConfigAgrees(*device_, ConfigByte::LB, command.bytes[0], readBack)) {
      output_.Failure(text::kLockWriteFailed);
      output_.Failure("Read back: " + LockText(readBack));
      return false;
    }
    output_.Success(text::kLockWritten);
    return true;
  });
}

}  // namespace quintarel
