// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>

namespace quintarel {

// A bar on a terminal line that fills as a memory transfer steps; the line is wiped when the
// bar ends, so that messages after it start clean. Without a stream it draws nothing.
class ProgressBar {
 public:
  ProgressBar(std::ostream* terminal, std::int32_t maximum);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // One step; a position past the maximum stays at the maximum, as the window's bar does.
  void Step();

 private:
  void Draw();

  std::ostream* terminal_;
  std::int32_t maximum_;
  std::int32_t position_ = 0;
  int drawnCells_ = -1;
};

}  // namespace quintarel
