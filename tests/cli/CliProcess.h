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

// Runs the program with args, in the test's environment without QUINTAREL_PORT plus the
// NAME=VALUE entries of environment. Standard error goes to errTerminal when it is given (then
// err stays empty), otherwise it is captured like standard output.
CliRun RunProgrammerCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}, int errTerminal = -1);

}  // namespace quintarel
