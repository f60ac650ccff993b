// SPDX-License-Identifier: MIT
#include "ui/FontConfigWarmUp.h"

#ifdef QUINTAREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quintarel {

FontConfigWarmUp::FontConfigWarmUp() {
#ifdef QUINTAREL_FONTCONFIG
  // Qt's own FcInit later finds the configuration loaded; fontconfig takes calls from any
  // thread.
  thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
  Wait();
}

void FontConfigWarmUp::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace quintarel
