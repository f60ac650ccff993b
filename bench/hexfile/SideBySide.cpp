// SPDX-License-Identifier: MIT
#include "bench/hexfile/SideBySide.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace quintarel {

std::vector<double> MedianSecondsSideBySide(const std::vector<std::function<void()>>& cases,
                                            int rounds) {
  for (const auto& run : cases) {
    run();
  }
  std::vector<std::vector<double>> times(cases.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      cases[i]();
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      times[i].push_back(spent.count());
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& caseTimes : times) {
    std::sort(caseTimes.begin(), caseTimes.end());
    medians.push_back(caseTimes[caseTimes.size() / 2]);
  }
  return medians;
}

}  // namespace quintarel
