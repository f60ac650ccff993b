// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "link/PortFinder.h"

namespace quintarel {

// The whole program over its arguments (without the program name): the usage text for --help,
// the version for --version, one line and a pointer to --help for a usage error, the
// programmer on the real clock through the port named by --port, else by the windows' port
// setting (portSetting, null when unset), else by finder, which also lists the ports. An
// emulated chip with a state file is saved whenever its line closes and once more at the end,
// where a failed save fails the run. The first SIGINT, SIGTERM or SIGHUP cancels the operation
// at its next frame and ends the run; a second, or one before the run, ends the program, the
// temporary files of pending replacements removed first. The exit status: 0, or that of the
// run's first failure (cli/Failure.h).
int ProgrammerCliMain(std::span<const std::string_view> args, const char* portSetting,
                      PortFinder& finder, std::ostream& out, std::ostream& err, bool errIsTerminal);

}  // namespace quintarel
