// SPDX-License-Identifier: MIT
#include "cli/ProgressBar.h"

#include <algorithm>
#include <string>

namespace quintarel {
namespace {

constexpr int kCells = 40;

}  // namespace

ProgressBar::ProgressBar(std::ostream* terminal, std::int32_t maximum)
    : terminal_(maximum > 0 ? terminal : nullptr), maximum_(maximum) {
  Draw();
}

ProgressBar::~ProgressBar() {
  if (terminal_ != nullptr && drawnCells_ >= 0) {
    *terminal_ << '\r' << std::string(kCells + 8, ' ') << '\r' << std::flush;
  }
}

void ProgressBar::Step() {
  position_ = std::min(position_ + 1, maximum_);
  Draw();
}

void ProgressBar::Draw() {
  if (terminal_ == nullptr) {
    return;
  }
  const int cells = int(std::int64_t(position_) * kCells / maximum_);
  if (cells == drawnCells_) {
    return;
  }
  drawnCells_ = cells;
  const int percent = int(std::int64_t(position_) * 100 / maximum_);
  *terminal_ << "\r[" << std::string(std::size_t(cells), '#')
             << std::string(std::size_t(kCells - cells), '.') << "] " << percent << '%'
             << std::flush;
}

}  // namespace quintarel
