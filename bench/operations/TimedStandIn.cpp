// SPDX-License-Identifier: MIT
#include "bench/operations/TimedStandIn.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace quintarel {
namespace {

using Clock = std::chrono::steady_clock;

// Sleeping to the reply time would add the wake-up latency of the machine to every frame;
// spinning holds the round trip to within a microsecond.
void SpinUntil(Clock::time_point at) {
  while (Clock::now() < at) {
  }
}

}  // namespace

TimedStandIn::TimedStandIn(const DeviceEntry& chip, std::chrono::nanoseconds roundTrip)
    : chip_(chip),
      roundTrip_(roundTrip),
      flash_(std::size_t(chip.flashSize), 0xFF),
      eeprom_(std::size_t(chip.eepSize), 0xFF),
      page_(std::size_t(chip.flashPageWords) * 2, 0xFF) {
  char name[128] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    std::perror("openpty");
    std::exit(1);
  }
  termios raw{};
  tcgetattr(slave_, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave_, TCSANOW, &raw);
  path_ = name;
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  peer_ = std::thread([this] { Serve(); });
}

TimedStandIn::~TimedStandIn() {
  close(slave_);  // with no slave open, the peer's next read fails and it ends
  peer_.join();
  close(master_);
}

StandInCounts TimedStandIn::Counts() {
  std::lock_guard<std::mutex> guard(mutex_);
  return counts_;
}

std::vector<std::uint8_t> TimedStandIn::Flash() {
  std::lock_guard<std::mutex> guard(mutex_);
  return flash_;
}

std::vector<std::uint8_t> TimedStandIn::Eeprom() {
  std::lock_guard<std::mutex> guard(mutex_);
  return eeprom_;
}

void TimedStandIn::Serve() {
  std::uint8_t frame[4];
  std::size_t got = 0;
  for (;;) {
    // Spinning on the master too: a read that blocked would add the machine's wake-up latency,
    // which varies from run to run, to the frames of the operation and the bare ones alike.
    const ssize_t count = read(master_, frame + got, sizeof frame - got);
    if (count < 0 && errno == EAGAIN) {
      continue;
    }
    if (count <= 0) {
      return;
    }
    got += std::size_t(count);
    if (got < sizeof frame) {
      continue;
    }
    got = 0;
    const Clock::time_point arrival = Clock::now();
    std::uint8_t reply[4];
    {
      std::lock_guard<std::mutex> guard(mutex_);
      // The chip shifts out the last byte of the previous frame, echoes the first two of this
      // one, then its data.
      reply[0] = lastIn_;
      reply[1] = frame[0];
      reply[2] = frame[1];
      reply[3] = Execute(frame, arrival);
      lastIn_ = frame[3];
      ++counts_.frames;
    }
    SpinUntil(arrival + roundTrip_);
    if (write(master_, reply, sizeof reply) != ssize_t(sizeof reply)) {
      return;
    }
  }
}

void TimedStandIn::StartWrite(Clock::time_point at, std::int32_t microseconds) {
  busyUntil_ = at + std::chrono::microseconds(microseconds);
}

std::uint8_t TimedStandIn::Execute(const std::uint8_t* in, Clock::time_point arrival) {
  const WriteTimes& times = chip_.programming.writeTimes;
  const std::size_t address = std::size_t(in[1]) << 8 | in[2];
  const std::size_t pageWords = std::size_t(chip_.flashPageWords);
  const bool busy = Busy(arrival);
  switch (in[0]) {
    case 0x30:  // Read Signature Byte
      return in[2] < 3 ? chip_.signature[in[2]] : 0xFF;
    case 0x20:  // Read Program Memory, low and high byte
    case 0x28:
      return busy ? 0xFF : flash_[address % (flash_.size() / 2) * 2 + (in[0] == 0x28 ? 1 : 0)];
    case 0xA0:  // Read EEPROM Memory
      return busy ? 0xFF : eeprom_[address % eeprom_.size()];
    case 0xC0:  // Write EEPROM Memory
      if (!busy) {
        eeprom_[address % eeprom_.size()] = in[3];
        StartWrite(arrival, times.eepromUs);
      }
      return in[2];
    case 0x40:  // Load Program Memory Page, low and high byte
    case 0x48:
      if (!busy) {
        page_[in[2] % pageWords * 2 + (in[0] == 0x48 ? 1 : 0)] = in[3];
      }
      return in[2];
    case 0x4C:  // Write Program Memory Page: programming only clears bits
      if (!busy) {
        const std::size_t first = address % (flash_.size() / 2) / pageWords * pageWords * 2;
        for (std::size_t i = 0; i < page_.size(); ++i) {
          flash_[first + i] &= page_[i];
        }
        page_.assign(page_.size(), 0xFF);
        StartWrite(arrival, times.flashUs);
        pageWritten_ = true;
      }
      return in[2];
    case 0xF0:  // Poll RDY/BSY, on the chips that have it
      if (!chip_.programming.busyPoll) {
        break;
      }
      ++counts_.polls;
      counts_.busyPolls += busy;
      counts_.readyFirstPagePolls += !busy && pageWritten_;
      pageWritten_ = false;
      return busy ? 0x01 : 0x00;
    default:  // Programming Enable among them: its echo of 0x53 is the second byte's
      break;
  }
  return in[2];
}

}  // namespace quintarel
