#pragma once

#include <string>
#include <vector>

namespace quintarel {

// What one run of the built programmer-cli gave.
struct CliRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Where the program's output goes instead of being captured: open descriptors, -1 to capture.
struct CliStreams {
  int out = -1;
  int err = -1;
};

// Runs the program with args, in the test's environment without QUINTAREL_PORT plus the
// NAME=VALUE entries of environment. A stream given in streams is not captured: its text in
// the result stays empty.
CliRun RunProgrammerCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}, CliStreams streams = {});

}  // namespace quintarel
