// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "link/PosixSerialLine.h"
#include "link/SerialLine.h"

namespace quintarel {

// Opens lines as PosixLineOpener does and adds up the time spent inside their writes and
// reads: the time frames spend on the line, whatever the machine's pseudo-terminals and
// wake-ups cost at the moment, apart from what the routines do between frames.
class LineTimeOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;

  std::chrono::nanoseconds Spent() const { return spent_; }

 private:
  PosixLineOpener posix_;
  std::chrono::nanoseconds spent_{};
};

}  // namespace quintarel
