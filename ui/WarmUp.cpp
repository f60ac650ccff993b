// SPDX-License-Identifier: MIT
#include "ui/WarmUp.h"

#include <QImageReader>

#ifdef QUINTAREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quintarel {

WarmUp& WarmUp::operator=(WarmUp&& other) noexcept {
  Wait();
  thread_ = std::move(other.thread_);
  return *this;
}

WarmUp::~WarmUp() {
  Wait();
}

void WarmUp::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

WarmUp FontConfigWarmUp() {
#ifdef QUINTAREL_FONTCONFIG
  // Qt's own FcInit later finds the configuration loaded.
  return WarmUp([] { FcInit(); });
#else
  return {};
#endif
}

WarmUp ImageReadersWarmUp() {
  return WarmUp([] { (void)QImageReader::supportedImageFormats(); });
}

}  // namespace quintarel
