// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "link/Clock.h"

namespace quintarel {
namespace {

std::atomic<int> signalsCaught{0};

void CountSignal(int) {
  ++signalsCaught;
}

// A pause cut short would let the next frame reach a chip that is still programming.
TEST(SteadyClock, SleepLastsItsWholeTimeThoughSignalsCutIntoIt) {
  struct sigaction action {};
  struct sigaction before {};
  action.sa_handler = CountSignal;  // no SA_RESTART: the sleep call returns EINTR
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &before), 0);
  signalsCaught = 0;
  const pthread_t sleeper = pthread_self();
  std::atomic<bool> done{false};
  std::thread interrupter([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(7));
      pthread_kill(sleeper, SIGUSR1);
    }
  });

  SteadyClock clock;
  const auto start = clock.Now();
  clock.Sleep(40);
  const auto slept = clock.Now() - start;
  done = true;
  interrupter.join();
  sigaction(SIGUSR1, &before, nullptr);

  EXPECT_GT(signalsCaught, 0);
  EXPECT_GE(slept, std::chrono::milliseconds(40));
}

TEST(SteadyClock, SleepLeavesTheThreadsTimerSlackAsItFoundIt) {
  const int before = prctl(PR_GET_TIMERSLACK);
  ASSERT_EQ(prctl(PR_SET_TIMERSLACK, 123456UL), 0);

  SteadyClock().Sleep(1);

  EXPECT_EQ(prctl(PR_GET_TIMERSLACK), 123456);
  prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(before));
}

}  // namespace
}  // namespace quintarel
