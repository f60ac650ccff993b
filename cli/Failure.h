// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace quintarel {

// What went wrong, as far as a script tells it apart by the exit status.
enum class FailureKind {
  Operation,     // 1: a command failed
  Usage,         // 2: the command line asks for what cannot be
  NoProgrammer,  // 3: the port cannot be opened, or the programmer went away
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

}  // namespace quintarel
