// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "hexfile/ReplacementTarget.h"

namespace quintarel {

// Whether the file named for a read's result may take it. Both front ends ask this before
// the chip is read; the question an existing file needs is theirs to ask (the windows ask the
// user, the command line replaces a file it was given, as cp does).
struct ReadTarget {
  enum class State {
    Ready,    // no file of that name yet: one is made
    Exists,   // a file the user may write: replaced only once the user agreed
    Refused,  // nothing is written, for the problem and error given
  };
  State state = State::Ready;
  ReplacementProblem problem = ReplacementProblem::None;
  int error = 0;  // the system's errno of a refusal, where it gave one
};

// Refuses what FileReplacement would not replace (no regular file, a file the user may not
// write) and a folder the user may not make the file in; a link counts as the file it leads to.
ReadTarget CheckReadTarget(const std::filesystem::path& path);

// Whether path leads to the very file, pipe or terminal that is this process's standard output
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1 or its own name), told by device and inode. Such a
// target is written to standard output, where a ">>" of the shell appends, never replaced.
bool NamesStandardOutput(const std::filesystem::path& path);

}  // namespace quintarel
