// SPDX-License-Identifier: MIT
#include "cli/Failure.h"

#include <csignal>

#include "hexfile/PendingTemporaries.h"

namespace quintarel {

int ExitStatusOf(FailureKind kind) {
  switch (kind) {
    case FailureKind::Operation:
      return 1;
    case FailureKind::Usage:
      return 2;
    case FailureKind::NoProgrammer:
      return 3;
    case FailureKind::NoAnswer:
      return 4;
    case FailureKind::Differences:
      return 5;
    case FailureKind::Cancelled: {
      // As a shell reports a program that the signal ended.
      const int signal = CancellingSignal();
      return 128 + (signal != 0 ? signal : SIGINT);
    }
  }
  return 1;
}

FailureKind LinkCauseKind(TransferFailure failure) {
  switch (failure) {
    case TransferFailure::Vanished:
    case TransferFailure::SettingsNotRestored:
      return FailureKind::NoProgrammer;
    default:
      return FailureKind::Operation;
  }
}

}  // namespace quintarel
