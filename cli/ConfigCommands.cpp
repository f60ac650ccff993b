// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cli/AnsweredByForce.h"
#include "cli/ChipSession.h"
#include "cli/CliMessages.h"
#include "cli/ConfigText.h"
#include "cli/ConfigWriteText.h"
#include "cli/FuseArguments.h"
#include "devices/ChipClock.h"
#include "link/ProgrammerCommands.h"
#include "link/ResultCodes.h"
#include "operations/ClockText.h"
#include "operations/ConfigOperations.h"
#include "operations/HexText.h"
#include "operations/IdentityOperations.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace text = operation_text;

bool ChipSession::ReadId() {
  return Operate([&] {
    const SignatureRead read = ReadChipSignature(link_);
    if (read.link != kDone) {
      return Fail(LinkFailure(read.link, cli_text::kTransferFailed));
    }
    output_.Json().Key("signature").Bytes(read.signature);
    output_.Value(HexBytesText(read.signature, " "));
    return true;
  });
}

bool ChipSession::ReadCal() {
  return Operate([&] {
    const CalibrationRead read = ReadChipCalibration(link_, device_->calCount);
    if (read.link != kDone) {
      return Fail(LinkFailure(read.link, cli_text::kTransferFailed));
    }
    output_.Json().Key("calibration").Bytes(read.Bytes());
    output_.Value(HexBytesText(read.Bytes(), " "));
    return true;
  });
}

std::int32_t ChipSession::SckHz() const {
  const auto sck = std::find_if(kSckRates.begin(), kSckRates.end(),
                                [this](const SckRate& rate) { return rate.value == sckValue_; });
  return sck != kSckRates.end() ? sck->hz : 0;
}

bool ChipSession::ConfigFailed(const ConfigOutcome& outcome, std::string_view cancelledLeft) {
  using Cause = ConfigOutcome::Cause;
  const bool fuses = outcome.operation == ConfigOperation::VerifyFuses ||
                     outcome.operation == ConfigOperation::WriteFuses;
  const bool written = outcome.operation == ConfigOperation::WriteFuses ||
                       outcome.operation == ConfigOperation::WriteLock;
  switch (outcome.cause) {
    case Cause::Done:
      break;
    case Cause::LinkFailed:
      return Fail(LinkFailure(outcome.link, cli_text::kTransferFailed));
    case Cause::WriteFailed:
      return Fail(LinkFailure(outcome.link, cli_text::kTransferFailed, cancelledLeft));
    case Cause::Differs:
      Fail({FailureKind::Differences, ConfigOutcomeText(outcome, Untranslated)});
      output_.Detail(std::string(written ? "Read back: " : "Read: ") +
                     (fuses ? FusesText(*device_, outcome.fuses) : LockText(outcome.lock)));
      return false;
    case Cause::OtherChip:
      return Fail({FailureKind::Operation, ConfigOutcomeText(outcome, Untranslated) +
                                               "; give --force to write it all the same"});
    case Cause::Locked:
      return Fail({FailureKind::Operation, ConfigOutcomeText(outcome, Untranslated)});
    case Cause::NotConfirmed: {
      const PlannedConfigWrite& plan = outcome.plan;
      const std::vector<std::string> lines =
          RefusedWriteLines(plan.review, plan.clockBefore, plan.clockAfter);
      Fail({FailureKind::Operation, lines.front()});
      for (std::size_t i = 1; i < lines.size(); ++i) {
        output_.Detail(lines[i]);
      }
      return false;
    }
  }
  return false;
}

bool ChipSession::ReadFuses() {
  return Operate([&] {
    const ConfigOutcome outcome = quintarel::ReadFuses(link_, *device_);
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, {});
    }
    WriteFuseMembers(output_.Json(), *device_, outcome.fuses);
    output_.Value(FusesText(*device_, outcome.fuses));
    if (options_.explain) {
      const std::string clock =
          ClockText(ClockOf(*device_, outcome.fuses.low, outcome.fuses.high), Untranslated);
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
    const ConfigOutcome outcome = quintarel::VerifyFuses(link_, *device_, command.fuses.bytes);
    if (outcome.cause != ConfigOutcome::Cause::LinkFailed) {
      WriteFuseMembers(output_.Json(), *device_, outcome.fuses);
    }
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, {});
    }
    output_.Success(ConfigOutcomeText(outcome, Untranslated));
    return true;
  });
}

bool ChipSession::WriteFuses(const Command& command) {
  if (const std::string problem = FuseArgumentsProblem(*device_, command.fuses, "write");
      !problem.empty()) {
    return Fail({FailureKind::Usage, problem});
  }
  return Operate([&] {
    // The bytes not named are written as the chip holds them, read in this same operation.
    AnsweredByForce answers(options_.force);
    const ConfigOutcome outcome =
        quintarel::WriteFuses(link_, *device_, command.fuses.bytes, SckHz(), answers, Untranslated);
    if (outcome.cause == ConfigOutcome::Cause::Done ||
        outcome.cause == ConfigOutcome::Cause::Differs) {
      WriteFuseMembers(output_.Json(), *device_, outcome.fuses);
    }
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, cli_text::kFuseWriteCancelled);
    }
    output_.Success(ConfigOutcomeText(outcome, Untranslated));
    return true;
  });
}

bool ChipSession::ReadLock() {
  return Operate([&] {
    const ConfigOutcome outcome = quintarel::ReadLock(link_, *device_);
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, {});
    }
    output_.Json().Key("lb").Number(outcome.lock);
    output_.Value(LockText(outcome.lock));
    return true;
  });
}

bool ChipSession::VerifyLock(const Command& command) {
  return Operate([&] {
    const ConfigOutcome outcome = quintarel::VerifyLock(link_, *device_, command.lock);
    if (outcome.cause != ConfigOutcome::Cause::LinkFailed) {
      output_.Json().Key("lb").Number(outcome.lock);
    }
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, {});
    }
    output_.Success(ConfigOutcomeText(outcome, Untranslated));
    return true;
  });
}

bool ChipSession::WriteLock(const Command& command) {
  return Operate([&] {
    AnsweredByForce answers(options_.force);
    const ConfigOutcome outcome =
        quintarel::WriteLock(link_, *device_, command.lock, SckHz(), answers, Untranslated);
    if (outcome.cause == ConfigOutcome::Cause::Done ||
        outcome.cause == ConfigOutcome::Cause::Differs) {
      output_.Json().Key("lb").Number(outcome.lock);
    }
    if (outcome.cause != ConfigOutcome::Cause::Done) {
      return ConfigFailed(outcome, cli_text::kLockWriteCancelled);
    }
    output_.Success(ConfigOutcomeText(outcome, Untranslated));
    return true;
  });
}

}  // namespace quintarel
