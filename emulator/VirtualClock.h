// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "link/Clock.h"

namespace quintarel {

// A clock whose Sleep advances time at once; tests of many retries cost no wall time.
class VirtualClock final : public Clock {
 public:
  void Sleep(int milliseconds) override;
  std::chrono::nanoseconds Now() const override { return now_; }
  void Advance(std::chrono::nanoseconds by) { now_ += by; }
  // Called for every Sleep, so that the emulator can log pauses.
  void OnSleep(std::function<void(int)> listener) { listener_ = std::move(listener); }

 private:
  std::chrono::nanoseconds now_{};
  std::function<void(int)> listener_;
};

}  // namespace quintarel
