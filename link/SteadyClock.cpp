// SPDX-License-Identifier: MIT
#include <chrono>

#include "link/Clock.h"

#if defined(__linux__)
#include <sys/prctl.h>
#include <time.h>

#include <cerrno>
#else
#include <thread>
#endif

namespace quintarel {
namespace {

using Monotonic = std::chrono::steady_clock;

// The kernel wakes a sleeping thread late by its wake-up latency, 0.05 to 0.2 ms on a virtual
// or busy machine, which every pause of a long write would add again: the thread is woken this
// much before the deadline and spins out the rest on the clock, at most this much processor
// time a pause.
constexpr std::chrono::microseconds kWakeLead{200};

#if defined(__linux__)
// The kernel also lets a sleep run on by the thread's timer slack (50 us by default) so as to
// batch wake-ups; while a pause lasts the slack is the least there is, and the thread's own
// afterwards.
class LeastTimerSlack {
 public:
  LeastTimerSlack() : before_(prctl(PR_GET_TIMERSLACK)) { prctl(PR_SET_TIMERSLACK, 1UL); }
  ~LeastTimerSlack() {
    if (before_ > 0) {
      prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(before_));
    }
  }
  LeastTimerSlack(const LeastTimerSlack&) = delete;
  LeastTimerSlack& operator=(const LeastTimerSlack&) = delete;

 private:
  int before_;
};
#endif

// Until a point in time rather than for a duration: a sleep that a signal cuts short goes on to
// the same end.
void SleepUntil(Monotonic::time_point at) {
#if defined(__linux__)
  // steady_clock is CLOCK_MONOTONIC here.
  const auto sinceStart = at.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceStart);
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart - seconds);
  const timespec until{.tv_sec = static_cast<time_t>(seconds.count()),
                       .tv_nsec = static_cast<long>(nanoseconds.count())};
  const LeastTimerSlack slack;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
#else
  std::this_thread::sleep_until(at);
#endif
}

}  // namespace

void SteadyClock::Sleep(int milliseconds) {
  const Monotonic::time_point deadline = Monotonic::now() + std::chrono::milliseconds(milliseconds);
  SleepUntil(deadline - kWakeLead);
  while (Monotonic::now() < deadline) {
  }
}

std::chrono::nanoseconds SteadyClock::Now() const {
  return Monotonic::now().time_since_epoch();
}

}  // namespace quintarel
