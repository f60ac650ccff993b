// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "link/ProgrammerPort.h"

namespace quintarel {

// What went wrong, as far as a script tells it apart by the exit status.
enum class FailureKind {
  Operation,     // 1: a command failed
  Usage,         // 2: the command line asks for what cannot be
  NoProgrammer,  // 3: the port cannot be opened, the programmer went away, or it did not take its
                 //    settings again after a re-plug
  NoAnswer,      // 4: the chip does not answer
  Differences,   // 5: a verify, or a write's read-back, found other bytes than meant
  Cancelled,     // 128 + the signal that asked for the stop
};

struct Failure {
  FailureKind kind = FailureKind::Operation;
  std::string message;
};

// The exit status of a run that ended in such a failure.
int ExitStatusOf(FailureKind kind);

// The kind of a failure whose cause the link names (LinkCauseText). A programmer gone, or one
// that did not take its settings again after it was plugged in, is the programmer's, not the
// chip's: that wants the programmer seen to, as a port that does not open does. Bytes that
// no frame asked for fail the command that met them.
FailureKind LinkCauseKind(TransferFailure failure);

}  // namespace quintarel
