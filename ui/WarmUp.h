// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <thread>

namespace quintarel {

// Work that start-up needs soon, done on a thread of its own while start-up goes on: whoever
// needs it first waits for it there (the libraries behind it lock their own state).
class WarmUp {
 public:
  WarmUp() = default;
  explicit WarmUp(std::function<void()> work) : thread_(std::move(work)) {}
  WarmUp(WarmUp&&) = default;
  WarmUp& operator=(WarmUp&& other) noexcept;
  ~WarmUp();

  // Returns once the work is done.
  void Wait();

 private:
  std::thread thread_;
};

// Loading the system's font configuration, which the first window's text needs and which
// takes a good part of start-up; to start before the application connects to the display.
// Where Qt reads no fontconfig (Windows) it does nothing.
WarmUp FontConfigWarmUp();

// Listing the image readers (plug-ins included), which the window icon's file needs first; to
// start once the application exists, while the windows are built.
WarmUp ImageReadersWarmUp();

}  // namespace quintarel
