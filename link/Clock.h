// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace quintarel {

// Time as the link sees it: the pauses of the programming sequences and a monotonic now.
// The real clock sleeps; the emulator's virtual clock only advances.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual std::chrono::nanoseconds Now() const = 0;
};

// The wall clock of the running programs. A pause ends at its deadline to within microseconds,
// so that the thousands of pauses of a long write add no drift.
class SteadyClock final : public Clock {
 public:
  void Sleep(int milliseconds) override;
  std::chrono::nanoseconds Now() const override;
};

}  // namespace quintarel
