#include <thread>

#include "link/Clock.h"

namespace quintarel {

void SteadyClock::Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::chrono::nanoseconds SteadyClock::Now() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace quintarel
