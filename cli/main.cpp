// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/CliMain.h"
#include "link/PortFinder.h"

#ifndef _WIN32
namespace {

// A descriptor 0, 1 or 2 left closed by whoever started the program would be the next file
// opened (a lock file, the port, a read's file) and be taken for standard input or output: each
// one closed gets /dev/null before anything else opens a file. Read-only, so that input ends at
// once and output fails as on the closed descriptor: a result no one can read is no success.
// False when one cannot be had.
bool FillClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // The lowest free descriptor, which is this one.
      if (open("/dev/null", O_RDONLY) != fd) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace
#endif

int main(int argc, char** argv) {
  // Windows keeps the standard handles apart from the handles a file opens, and its C runtime
  // keeps descriptors 0 to 2 for them even when there are none: nothing can take their place.
#ifndef _WIN32
  if (!FillClosedStandardDescriptors()) {
    return 1;
  }
#endif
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
