// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace quintarel {

// One thing that happened on the emulated line, in order, with the virtual time.
struct WireEvent {
  enum class Kind { Open, OpenRefused, Close, Frame, SetBreak, ClearBreak, Pause };
  Kind kind;
  std::chrono::nanoseconds at{};
  std::vector<std::uint8_t> sent;   // Frame: the bytes written
  std::vector<std::uint8_t> reply;  // Frame: the bytes that came back (may be fewer)
  bool undefined = false;           // Frame: an instruction the chip does not have
  int pauseMs = 0;                  // Pause
};

class WireLog {
 public:
  void Add(WireEvent event) { events_.push_back(std::move(event)); }
  void Clear() { events_.clear(); }
  const std::vector<WireEvent>& Events() const { return events_; }
  // The frames only, each as its sent bytes.
  std::vector<std::vector<std::uint8_t>> SentFrames() const;
  // One line per event ("open", "close", "break set", "break clear", "pause 20",
  // "AC 53 00 00 -> 00 AC 53 00", "F0 00 00 00 -> 00 F0 00 00 (undefined)", "open refused"):
  // readable diffs in test failures.
  std::vector<std::string> Lines() const;

 private:
  std::vector<WireEvent> events_;
};

}  // namespace quintarel
