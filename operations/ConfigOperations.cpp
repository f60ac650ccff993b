// SPDX-License-Identifier: MIT
#include "operations/ConfigOperations.h"

#include "link/ChipBytes.h"
#include "link/ProgrammerCommands.h"
#include "operations/ClockText.h"
#include "operations/FillText.h"
#include "operations/HexText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;
using Cause = ConfigOutcome::Cause;

namespace {

constexpr ConfigByte kFuseOrder[3] = {ConfigByte::LF, ConfigByte::HF, ConfigByte::EF};

std::array<std::uint8_t, 3> InByteOrder(const FuseBytes& fuses) {
  return {fuses.low, fuses.high, fuses.extended};
}

ConfigOutcome Started(ConfigOperation operation, const DeviceEntry& chip) {
  ConfigOutcome outcome;
  outcome.operation = operation;
  outcome.chip = &chip;
  return outcome;
}

ConfigOutcome& Failed(ConfigOutcome& outcome, Cause cause, LinkResult result,
                      const ProgrammerLink& link) {
  outcome.cause = cause;
  outcome.link = result;
  outcome.failure = link.port.LastFailure();
  return outcome;
}

bool AgreesWhereGiven(const DeviceEntry& chip, const GivenFuses& given, const FuseBytes& read) {
  const std::array<std::uint8_t, 3> values = InByteOrder(read);
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] && !ConfigAgrees(chip, kFuseOrder[i], *given[i], values[i])) {
      return false;
    }
  }
  return true;
}

// The check of the chip and the review of the write, with their questions: true to write.
bool ClearedAndConfirmed(ProgrammerLink& link, const DeviceEntry& chip, PlannedWrite write,
                         const GivenConfigBytes& given, std::int32_t sckHz,
                         WriteQuestions& questions, const Translator& translate,
                         ConfigOutcome& outcome) {
  outcome.check = CheckChipBeforeWrite(link, chip, write);
  const WriteDecision decision = DecideWrite(outcome.check, chip, questions, translate);
  switch (decision.verdict) {
    case WriteDecision::Verdict::Proceed:
      break;
    case WriteDecision::Verdict::LinkFailed:
      Failed(outcome, Cause::LinkFailed, decision.link, link);
      return false;
    case WriteDecision::Verdict::Declined:
      outcome.cause = Cause::OtherChip;
      return false;
    case WriteDecision::Verdict::Refused:
      outcome.cause = Cause::Locked;
      return false;
  }
  const ConfigByte written = write == PlannedWrite::Lock ? ConfigByte::LB : ConfigByte::LF;
  outcome.plan = PlanConfigWrite(link, chip, written, given, sckHz);
  if (outcome.plan.read != kDone) {
    Failed(outcome, Cause::LinkFailed, outcome.plan.read, link);
    return false;
  }
  if (outcome.plan.review.NeedsConfirmation() && !questions.WriteDespiteReview(outcome.plan)) {
    outcome.cause = Cause::NotConfirmed;
    return false;
  }
  return true;
}

// The fastest rate of the programmer's list (fastest first) at which SCK stays within a quarter
// of the clock. The slowest, 2 kHz, suits the slowest on-chip clock (128 kHz divided by 8).
std::int32_t FastestSckHzFor(const ClockSource& clock) {
  for (const SckRate& rate : kSckRates) {
    if (4 * std::int64_t(rate.hz) <= clock.SystemHz()) {
      return rate.hz;
    }
  }
  return kSckRates.back().hz;
}

// A fuse write that leaves the chip out of reach from its next reset says so, and why.
std::string FusesWrittenText(const ConfigOutcome& outcome, const Translator& translate) {
  for (const Hazard hazard : outcome.plan.review.hazards) {
    switch (hazard) {
      case Hazard::ResetPinDisabled:
        return translate(text::kFusesWrittenResetDisabled);
      case Hazard::DebugWireTakesReset:
        return translate(text::kFusesWrittenDebugWire);
      case Hazard::SerialProgrammingOff:
        return translate(text::kFusesWrittenSpienOff);
      case Hazard::NeedsBoardClock:
        return FillText(translate(text::kFusesWrittenBoardClock),
                        ClockText(outcome.plan.clockAfter, translate));
      case Hazard::SckTooFast:
        return FillText(translate(text::kFusesWrittenSlowerSck),
                        FrequencyText(FastestSckHzFor(outcome.plan.clockAfter), translate));
      case Hazard::LockStopsProgramming:
      case Hazard::LockStopsVerifying:
        break;
    }
  }
  return translate(text::kFusesWritten);
}

}  // namespace

ConfigOutcome ReadFuses(ProgrammerLink& link, const DeviceEntry& chip) {
  ConfigOutcome outcome = Started(ConfigOperation::ReadFuses, chip);
  std::array<std::uint8_t, 3> read{};
  if (const LinkResult result = ReadFuseBytes(link, chip, read); result != kDone) {
    return Failed(outcome, Cause::LinkFailed, result, link);
  }
  outcome.fuses = FusesFromReadOrder(read);
  return outcome;
}

ConfigOutcome VerifyFuses(ProgrammerLink& link, const DeviceEntry& chip, const GivenFuses& given) {
  ConfigOutcome outcome = ReadFuses(link, chip);
  outcome.operation = ConfigOperation::VerifyFuses;
  if (outcome.cause == Cause::Done && !AgreesWhereGiven(chip, given, outcome.fuses)) {
    outcome.cause = Cause::Differs;
    outcome.lockMayExplain = LockMayExplainDifferences(link, chip);
  }
  return outcome;
}

ConfigOutcome WriteFuses(ProgrammerLink& link, const DeviceEntry& chip, const GivenFuses& given,
                         std::int32_t sckHz, WriteQuestions& questions,
                         const Translator& translate) {
  ConfigOutcome outcome = Started(ConfigOperation::WriteFuses, chip);
  if (!ClearedAndConfirmed(link, chip, PlannedWrite::Fuses,
                           GivenConfigBytes{given[0], given[1], given[2], std::nullopt}, sckHz,
                           questions, translate, outcome)) {
    return outcome;
  }
  const ConfigBytes& next = outcome.plan.next;
  outcome.meantFuses = {.high = next[std::size_t(ConfigByte::HF)],
                        .low = next[std::size_t(ConfigByte::LF)],
                        .extended = next[std::size_t(ConfigByte::EF)]};
  if (const LinkResult result =
          WriteFusesAndReadBack(link, chip, outcome.meantFuses, outcome.fuses);
      result != kDone) {
    return Failed(outcome, Cause::WriteFailed, result, link);
  }
  if (!FusesAgree(chip, outcome.meantFuses, outcome.fuses)) {
    outcome.cause = Cause::Differs;
    // The check found the lock bits clear, unless another chip was written all the same.
    outcome.lockMayExplain = outcome.check.outcome != WriteCheck::Outcome::Clear;
  }
  return outcome;
}

ConfigOutcome ReadLock(ProgrammerLink& link, const DeviceEntry& chip) {
  ConfigOutcome outcome = Started(ConfigOperation::ReadLock, chip);
  if (const LinkResult result = ReadLockByte(link, chip, outcome.lock); result != kDone) {
    return Failed(outcome, Cause::LinkFailed, result, link);
  }
  return outcome;
}

ConfigOutcome VerifyLock(ProgrammerLink& link, const DeviceEntry& chip, std::uint8_t lock) {
  ConfigOutcome outcome = ReadLock(link, chip);
  outcome.operation = ConfigOperation::VerifyLock;
  if (outcome.cause == Cause::Done && !ConfigAgrees(chip, ConfigByte::LB, lock, outcome.lock)) {
    outcome.cause = Cause::Differs;
  }
  return outcome;
}

ConfigOutcome WriteLock(ProgrammerLink& link, const DeviceEntry& chip, std::uint8_t lock,
                        std::int32_t sckHz, WriteQuestions& questions,
                        const Translator& translate) {
  ConfigOutcome outcome = Started(ConfigOperation::WriteLock, chip);
  if (!ClearedAndConfirmed(link, chip, PlannedWrite::Lock,
                           GivenConfigBytes{std::nullopt, std::nullopt, std::nullopt, lock}, sckHz,
                           questions, translate, outcome)) {
    return outcome;
  }
  if (const LinkResult result = WriteLockAndReadBack(link, chip, lock, outcome.lock);
      result != kDone) {
    return Failed(outcome, Cause::WriteFailed, result, link);
  }
  if (!ConfigAgrees(chip, ConfigByte::LB, lock, outcome.lock)) {
    outcome.cause = Cause::Differs;
  }
  return outcome;
}

std::string ConfigOutcomeText(const ConfigOutcome& outcome, const Translator& translate) {
  const ConfigOperation operation = outcome.operation;
  switch (outcome.cause) {
    case Cause::Done:
      switch (operation) {
        case ConfigOperation::VerifyFuses:
        case ConfigOperation::VerifyLock:
          return translate(text::kVerified);
        case ConfigOperation::WriteFuses:
          return FusesWrittenText(outcome, translate);
        case ConfigOperation::WriteLock:
          return translate(text::kLockWritten);
        case ConfigOperation::ReadFuses:
        case ConfigOperation::ReadLock:
          return {};
      }
      return {};
    case Cause::Differs:
      switch (operation) {
        case ConfigOperation::VerifyFuses:
          return translate(VerifyFailedText(outcome.lockMayExplain));
        case ConfigOperation::VerifyLock:
          return translate(text::kVerifyFailed);
        case ConfigOperation::WriteFuses:
          return translate(outcome.lockMayExplain ? text::kFuseWriteFailed
                                                  : text::kFusesReadBackOtherwise);
        default:
          return translate(text::kLockWriteFailed);
      }
    case Cause::Locked:
      return FillText(translate(text::kChipLocked), HexByteText(outcome.check.lock));
    case Cause::OtherChip:
      return OtherChipText(outcome.check, *outcome.chip, false, translate);
    case Cause::LinkFailed:
    case Cause::WriteFailed:
    case Cause::NotConfirmed:
      return {};
  }
  return {};
}

}  // namespace quintarel
