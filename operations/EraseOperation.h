// SPDX-License-Identifier: MIT
#pragma once

#include "devices/DeviceTable.h"
#include "link/ProgrammerLink.h"
#include "link/ResultCodes.h"
#include "operations/MemoryOperations.h"
#include "operations/Translator.h"
#include "operations/WriteDecision.h"
#include "operations/WriteGuard.h"

namespace quintarel {

// Where a chip erase ended: not started (decision says why), or erased (link kDone) or not.
struct EraseOutcome {
  WriteCheck check;
  WriteDecision decision;
  LinkResult link = kDone;
  bool Started() const { return decision.verdict == WriteDecision::Verdict::Proceed; }
  bool Erased() const { return Started() && link == kDone; }
};

// The chip checked (the chosen one, or the user says to erase all the same), then erased, its
// phase told to progress.
[[nodiscard]] EraseOutcome EraseCheckedChip(ProgrammerLink& link, const DeviceEntry& chip,
                                            WriteQuestions& questions, const Translator& translate,
                                            const OperationProgress& progress = {});

}  // namespace quintarel
