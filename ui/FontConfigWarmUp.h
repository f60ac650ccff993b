// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

namespace quintarel {

// Loads the system's font configuration on a thread of its own while the application connects
// to the display: the first window's text needs it, and reading it takes a good part of
// start-up. Where Qt reads no fontconfig (Windows) it does nothing.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Returns once the configuration is loaded.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace quintarel
