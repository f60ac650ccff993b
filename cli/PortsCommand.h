// SPDX-License-Identifier: MIT
#pragma once

#include "cli/CliOutput.h"
#include "link/PortFinder.h"

namespace quintarel {

// The ports command: the finder's candidates for the programmer's port, the one used by
// default first and marked, with their by-id names, USB IDs, serial numbers and holders; one
// line each, or with --json the command's member "ports", an array. False, saying so, when
// there is none.
bool ListPorts(PortFinder& finder, CliOutput& output);

}  // namespace quintarel
