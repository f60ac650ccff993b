// SPDX-License-Identifier: MIT
#include "operations/MemoryWriteOperation.h"

#include "operations/MemoryLayout.h"

namespace quintarel {

MemoryVerify VerifyMemoryWithImage(ProgrammerLink& link, const DeviceEntry& chip, Memory memory,
                                   const TransferImage& image, std::size_t differencesKept,
                                   const OperationProgress& progress) {
  MemoryVerify verify;
  verify.found.limit = differencesKept;
  verify.result =
      VerifyMemoryImage(link, memory, LayoutOf(chip, memory), image, progress, verify.found);
  verify.lockMayExplain = verify.result == kDifferenceFound ? LockMayExplainDifferences(link, chip)
                                                            : verify.result != kDone;
  return verify;
}

const char* VerifyFailureText(const MemoryVerify& verify) {
  return VerifyFailedText(verify.lockMayExplain);
}

MemoryWriteOutcome WriteMemoryFromImage(ProgrammerLink& link, const DeviceEntry& chip,
                                        Memory memory, const TransferImage& image,
                                        const MemoryWriteOptions& options,
                                        WriteQuestions& questions, const Translator& translate,
                                        const OperationProgress& progress) {
  using Stage = MemoryWriteOutcome::Stage;
  MemoryWriteOutcome outcome;
  const bool eraseFirst = memory == Memory::Flash && options.eraseFirst;
  outcome.check = CheckChipBeforeWrite(
      link, chip, eraseFirst ? PlannedWrite::MemoryAfterErase : PlannedWrite::Memory);
  outcome.decision = DecideWrite(outcome.check, chip, questions, translate);
  if (outcome.decision.verdict != WriteDecision::Verdict::Proceed) {
    outcome.stage = Stage::Check;
    return outcome;
  }
  const MemoryWrite write = WriteMemoryImage(link, chip, memory, image, eraseFirst, progress);
  if (write.result != kDone) {
    outcome.stage = write.stage == WriteStage::Erase ? Stage::Erase : Stage::Write;
    outcome.link = write.result;
    return outcome;
  }
  if (!options.verifyAfter) {
    return outcome;
  }
  outcome.verify =
      VerifyMemoryWithImage(link, chip, memory, image, options.differencesKept, progress);
  if (outcome.verify.result != kDone) {
    outcome.stage = Stage::Verify;
    outcome.link = outcome.verify.result;
    return outcome;
  }
  outcome.verified = true;
  return outcome;
}

}  // namespace quintarel
