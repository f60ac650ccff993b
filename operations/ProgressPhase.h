// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace quintarel {

// What the steps of an operation's progress are of, so that a progress bar can name it.
enum class TransferPhase {
  Erase,
  WriteFlash,
  WriteEeprom,
  VerifyFlash,
  VerifyEeprom,
  ReadFlash,
  ReadEeprom
};

struct ProgressPhase {
  TransferPhase phase = TransferPhase::Erase;
  std::int32_t bytesPerStep = 0;  // 0 for the erase, which has no steps
  friend bool operator==(const ProgressPhase&, const ProgressPhase&) = default;
};

}  // namespace quintarel
