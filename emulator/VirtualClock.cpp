// SPDX-License-Identifier: MIT
#include "emulator/VirtualClock.h"

namespace quintarel {

void VirtualClock::Sleep(int milliseconds) {
  if (listener_) {
    listener_(milliseconds);
  }
  now_ += std::chrono::milliseconds(milliseconds);
}

}  // namespace quintarel
