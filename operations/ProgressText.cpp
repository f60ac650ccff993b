// SPDX-License-Identifier: MIT
#include "operations/ProgressText.h"

#include <algorithm>

#include "operations/FillText.h"
#include "operations/OperationTexts.h"

namespace quintarel {

namespace {

const char* PhaseName(TransferPhase phase) {
  switch (phase) {
    case TransferPhase::Erase:
      break;
    case TransferPhase::WriteFlash:
      return operation_text::kWritingFlash;
    case TransferPhase::WriteEeprom:
      return operation_text::kWritingEeprom;
    case TransferPhase::VerifyFlash:
      return operation_text::kVerifyingFlash;
    case TransferPhase::VerifyEeprom:
      return operation_text::kVerifyingEeprom;
    case TransferPhase::ReadFlash:
      return operation_text::kReadingFlash;
    case TransferPhase::ReadEeprom:
      return operation_text::kReadingEeprom;
  }
  return operation_text::kErasing;
}

}  // namespace

std::string ProgressText(const ProgressPhase& phase, std::int32_t doneSteps, std::int32_t steps,
                         const Translator& translate) {
  const std::string name = translate(PhaseName(phase.phase));
  if (phase.phase == TransferPhase::Erase) {
    return name;
  }
  const std::int64_t total = std::int64_t(std::max(steps, 0)) * std::max(phase.bytesPerStep, 0);
  const std::int64_t done =
      std::int64_t(std::clamp(doneSteps, 0, std::max(steps, 0))) * std::max(phase.bytesPerStep, 0);
  constexpr std::int64_t kKilobyte = 1024;
  if (total < kKilobyte) {
    return FillText(translate(operation_text::kProgressBytes), name, std::to_string(done),
                    std::to_string(total));
  }
  // The whole rounded up, the share done down: the bar never says more than was done.
  return FillText(translate(operation_text::kProgressKilobytes), name,
                  std::to_string(done / kKilobyte),
                  std::to_string((total + kKilobyte - 1) / kKilobyte));
}

}  // namespace quintarel
