// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace quintarel {

// What one run of the built programmer-cli gave.
struct CliRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
  int signal = 0;  // the signal that ended the program; 0 when it exited
};

// Where the program's input comes from (-1: /dev/null) and its output goes instead of being
// captured (-1: captured): open descriptors, or kClosed for none at all.
struct CliStreams {
  static constexpr int kClosed = -2;
  int out = -1;
  int err = -1;
  int in = -1;
};

// Runs the program with args, in the test's environment without QUINTAREL_PORT plus the
// NAME=VALUE entries of environment, with SIGINT, SIGTERM and SIGHUP at their default actions
// as a shell starts it. A stream given in streams is not captured: its text in the result
// stays empty. started, when given, learns the program's process id as soon as it runs.
CliRun RunProgrammerCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}, CliStreams streams = {},
                        const std::function<void(pid_t)>& started = {});

}  // namespace quintarel
