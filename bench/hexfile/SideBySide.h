// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace quintarel {

// Times `cases` in turns: each round runs every case once, in the order given, so that all of
// them meet the same machine load and the same caches. One untimed round first warms them up.
// The median wall time of each case over `rounds` rounds, in seconds, in the order given.
std::vector<double> MedianSecondsSideBySide(const std::vector<std::function<void()>>& cases,
                                            int rounds);

}  // namespace quintarel
