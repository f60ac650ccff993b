// SPDX-License-Identifier: MIT
#include "link/PosixLineKind.h"

#include <stdio.h>  // ctermid
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace quintarel {
namespace {

// /dev/tty names whichever terminal controls the process; opened by it, the descriptor's node
// is that alias, whose device number ctermid()'s path gives.
bool IsControllingTerminalAlias(const struct stat& node) {
  struct stat alias {};
  return stat(ctermid(nullptr), &alias) == 0 && S_ISCHR(alias.st_mode) &&
         alias.st_rdev == node.st_rdev;
}

// Opened by its own name (/dev/pts/3), the terminal tells its session only to a process it
// controls.
bool IsOwnTerminal(int fd) {
  const pid_t session = tcgetsid(fd);
  return session != -1 && session == getsid(0);
}

// Only a master answers which slave it has.
bool IsPtyMaster(int fd) {
  unsigned int slave = 0;
  return ioctl(fd, TIOCGPTN, &slave) == 0;
}

}  // namespace

std::optional<OpenFailure::Cause> WhyNotAProgrammerLine(int fd) {
  struct stat node {};
  if (fstat(fd, &node) != 0 || !S_ISCHR(node.st_mode) || isatty(fd) != 1) {
    return OpenFailure::Cause::NotSerialLine;
  }
  if (IsControllingTerminalAlias(node) || IsOwnTerminal(fd)) {
    return OpenFailure::Cause::ControllingTerminal;
  }
  if (IsPtyMaster(fd)) {
    return OpenFailure::Cause::PseudoTerminalMaster;
  }
  return std::nullopt;
}

}  // namespace quintarel
