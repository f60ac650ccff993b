// SPDX-License-Identifier: MIT
#include "operations/EraseOperation.h"

#include "link/ChipBytes.h"

namespace quintarel {

EraseOutcome EraseCheckedChip(ProgrammerLink& link, const DeviceEntry& chip,
                              WriteQuestions& questions, const Translator& translate,
                              const OperationProgress& progress) {
  EraseOutcome outcome;
  outcome.check = CheckChipBeforeWrite(link, chip, PlannedWrite::Erase);
  outcome.decision = DecideWrite(outcome.check, chip, questions, translate);
  if (outcome.Started()) {
    ShowErasing(progress);
    outcome.link = EraseChip(link, chip);
  }
  return outcome;
}

}  // namespace quintarel
