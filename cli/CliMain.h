// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "link/PortFinder.h"

namespace quintarel {

// The whole program over its arguments (without the program name): the usage text for --help
// and usage errors, the programmer on the real clock through the port named by --port, else by
// the windows' port setting (portSetting, null when unset). An emulated chip with a state file is
// saved whenever its line closes and once more at the end, where a failed save fails the run.
// SIGINT, SIGTERM and SIGHUP remove the temporary files of pending replacements first. The
// exit status. finder lists the ports, and chooses one when neither names it.
int ProgrammerCliMain(std::span<const std::string_view> args, const char* portSetting,
                      PortFinder& finder, std::ostream& out, std::ostream& err, bool errIsTerminal);

}  // namespace quintarel
