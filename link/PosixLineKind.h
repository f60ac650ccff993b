// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "link/OpenFailure.h"

namespace quintarel {

// Why an open descriptor is no programmer's line, before anything is changed on it: not a tty
// at all (a regular file, /dev/null, a pipe), the terminal this process runs in (by /dev/tty or
// by its own name), or a pseudo-terminal's master side. None for a tty that may be one.
std::optional<OpenFailure::Cause> WhyNotAProgrammerLine(int fd);

}  // namespace quintarel
