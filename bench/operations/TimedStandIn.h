// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/DeviceTable.h"

namespace quintarel {

// What the stand-in has answered so far.
struct StandInCounts {
  std::int64_t frames = 0;
  std::int64_t polls = 0;      // Poll RDY/BSY frames
  std::int64_t busyPolls = 0;  // of them, the ones that read busy
  // First polls after a page write that already read ready: the routine pauses after those.
  std::int64_t readyFirstPagePolls = 0;

  // What was answered between two readings.
  friend StandInCounts operator-(const StandInCounts& later, const StandInCounts& earlier) {
    return {later.frames - earlier.frames, later.polls - earlier.polls,
            later.busyPolls - earlier.busyPolls,
            later.readyFirstPagePolls - earlier.readyFirstPagePolls};
  }
};

// A programmer with a chip behind it on the master side of a pseudo-terminal, written from the
// data sheets' serial programming instruction table apart from the project's emulator. The chip
// is the table entry's: its signature, memory sizes, page size, its busy poll or none, and its
// write times, during which it reads 0xFF and ignores every load and write. Each reply leaves
// exactly one round trip after its frame arrived. Destroy it only after every line opened on
// it is closed.
class TimedStandIn {
 public:
  TimedStandIn(const DeviceEntry& chip, std::chrono::nanoseconds roundTrip);
  ~TimedStandIn();
  TimedStandIn(const TimedStandIn&) = delete;
  TimedStandIn& operator=(const TimedStandIn&) = delete;

  // The slave's path, for the line under test.
  const std::string& Path() const { return path_; }

  StandInCounts Counts();
  std::vector<std::uint8_t> Flash();
  std::vector<std::uint8_t> Eeprom();

 private:
  void Serve();
  std::uint8_t Execute(const std::uint8_t* in, std::chrono::steady_clock::time_point arrival);
  bool Busy(std::chrono::steady_clock::time_point at) const { return at < busyUntil_; }
  void StartWrite(std::chrono::steady_clock::time_point at, std::int32_t microseconds);

  const DeviceEntry& chip_;
  const std::chrono::nanoseconds roundTrip_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::mutex mutex_;
  StandInCounts counts_;
  std::vector<std::uint8_t> flash_;
  std::vector<std::uint8_t> eeprom_;
  std::vector<std::uint8_t> page_;
  std::uint8_t lastIn_ = 0x00;
  std::chrono::steady_clock::time_point busyUntil_{};
  bool pageWritten_ = false;  // no poll since the last page write
  std::thread peer_;
};

}  // namespace quintarel
