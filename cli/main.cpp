// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/CliMain.h"
#include "link/PortFinder.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const int status = quintarel::ProgrammerCliMain(args, std::getenv("QUINTAREL_PORT"),
                                                  quintarel::SystemPortFinder(), std::cout,
                                                  std::cerr, ::isatty(STDERR_FILENO) == 1);
  // A result that never reached its reader (a full disk, a closed pipe) is no success.
  if (!std::cout.flush()) {
    std::cerr << "programmer-cli: standard output could not be written\n";
    return status == 0 ? 1 : status;
  }
  return status;
}
