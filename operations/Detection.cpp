// SPDX-License-Identifier: MIT
#include "operations/Detection.h"

#include <algorithm>

#include "link/ChipBytes.h"
#include "link/ProgrammerCommands.h"
#include "link/ProgrammingMode.h"

namespace quintarel {
namespace {

using Outcome = Detection::Outcome;

Detection Failed(Outcome outcome, const ProgrammerLink& link) {
  Detection detection;
  detection.outcome = outcome;
  detection.cause = link.port.LastFailure();
  return detection;
}

bool NobodyThere(const ProgrammerLink& link) {
  const TransferFailure failure = link.port.LastFailure();
  return failure == TransferFailure::NoReply || failure == TransferFailure::Vanished ||
         failure == TransferFailure::NoPort || failure == TransferFailure::Cancelled;
}

}  // namespace

std::optional<int> SckIndexOfValue(std::uint8_t value) {
  const auto found = std::find_if(kSckRates.begin(), kSckRates.end(),
                                  [value](const SckRate& rate) { return rate.value == value; });
  if (found == kSckRates.end()) {
    return std::nullopt;
  }
  return int(found - kSckRates.begin());
}

Detection DetectChip(ProgrammerLink& link, const DetectionPlan& plan) {
  const int chosen = std::clamp(plan.sckIndex, 0, int(kSckRates.size()) - 1);
  const LinkResult sck = SendSckCommand(link, kSckRates[std::size_t(chosen)].value);
  const TransferFailure sckCause = link.port.LastFailure();
  const LinkResult voltage = plan.voltage ? SendVoltageCommand(link, *plan.voltage) : kDone;
  if (sck != kDone) {
    Detection detection = Failed(Outcome::SckNotTaken, link);
    detection.cause = sckCause;
    return detection;
  }
  if (voltage != kDone) {
    return Failed(Outcome::VoltageNotTaken, link);
  }

  int answeredAt = -1;
  if (ResetAndSync(link) == kInSync) {
    answeredAt = chosen;
  } else if (plan.trySlower && !NobodyThere(link)) {
    const SckSearch search = EnterAtSckFrom(link, chosen + 1);
    if (search.outcome == SckSearch::Outcome::CommandFailed) {
      return Failed(Outcome::SckNotTaken, link);
    }
    answeredAt = search.index;
    if (answeredAt < 0) {
      // The programmer is left at the rate chosen, which the operations after it run at. One
      // that does not take it now fails those on its own.
      static_cast<void>(SendSckCommand(link, kSckRates[std::size_t(chosen)].value));
    }
  }
  if (answeredAt < 0) {
    return Failed(Outcome::NoAnswer, link);
  }

  Detection detection;
  if (ReadSignatureBytes(link, detection.signature) != kDone) {
    return Failed(Outcome::TransferFailed, link);
  }
  detection.outcome = Outcome::Answered;
  detection.sckIndex = answeredAt;
  detection.identity = IdentifyChip(detection.signature, plan.offered);
  return detection;
}

}  // namespace quintarel
