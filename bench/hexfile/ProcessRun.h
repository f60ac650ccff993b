// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace quintarel {

// Runs `args` (the program found on PATH) as a process of its own, its standard streams on
// /dev/null, and waits for it. False when it could not be started; a process that started and
// failed ends the benchmark, whose figures would mean nothing.
bool RunProcess(const std::vector<std::string>& args);

}  // namespace quintarel
