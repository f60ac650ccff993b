// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quintarel {

// What the stand-in does wrong, at one frame of its run.
enum class StandInFault {
  None,
  NoReply,     // nothing comes back for that frame
  Short,       // three bytes of four
  OneStray,    // the reply and one byte more
  ThreeStray,  // the reply and three bytes more
  Garbage,     // four bytes no chip shifts out
  Late,        // the reply 1.2 s after the frame
  Unplug,      // the device goes away
  NeverSync,   // the chip never echoes Programming Enable
  StuckBusy,   // the busy poll reads busy for ever
  Repeated,    // the reply twice, in one write
  // The chip runs on its 128 kHz oscillator: SCK must stay below a quarter of that (the data
  // sheet's serial programming rule), so it echoes Programming Enable only while the last SCK
  // command set 10 kHz or 2 kHz; at power-up the programmer runs faster than that.
  SlowClock,
};

// A programmer with an ATmega88-like chip behind it, played on the master side of a
// pseudo-terminal and written from the data sheet's instruction table alone, apart from the
// project's emulator: the chip shifts out the last byte of the previous frame, then echoes the
// first two of this one, then the data. The program under test opens the slave by its path;
// the stand-in holds the slave open as well, so that it outlives the program's openings.
class StandInProgrammer {
 public:
  // signature: the chip's, for a chip that is not the ATmega88 its instructions follow.
  StandInProgrammer(StandInFault fault, int atFrame,
                    std::array<std::uint8_t, 3> signature = {0x1E, 0x93, 0x0A})
      : fault_(fault), atFrame_(atFrame), signature_(signature) {
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
      return;
    }
    // A program started by the test must not hold the master too: its unplug would not end.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    path_ = name;
    page_.fill(0xFF);
    flash_.fill(0xFF);
    eeprom_.fill(0xFF);
    for (std::size_t i = 0; i < 64; ++i) {
      flash_[i] = std::uint8_t(i * 3 + 1);
      eeprom_[i] = std::uint8_t(i * 5 + 2);
    }
    peer_ = std::thread([this] { Serve(); });
  }
  ~StandInProgrammer() {
    if (slave_ >= 0) {
      close(slave_);  // with no slave open, the peer's next read fails and it ends
    }
    if (peer_.joinable()) {
      peer_.join();
    }
    Unplug();
  }
  StandInProgrammer(const StandInProgrammer&) = delete;
  StandInProgrammer& operator=(const StandInProgrammer&) = delete;

  const std::string& Path() const { return path_; }

  struct Memories {
    std::array<std::uint8_t, 8192> flash;
    std::array<std::uint8_t, 512> eeprom;
    std::uint8_t low, high, extended, lock;
  };
  Memories Held() {
    std::lock_guard<std::mutex> guard(mutex_);
    return {flash_, eeprom_, low_, high_, extended_, lock_};
  }
  // Every frame received so far, in order.
  std::vector<std::vector<std::uint8_t>> Received() {
    std::lock_guard<std::mutex> guard(mutex_);
    return received_;
  }

 private:
  void Unplug() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (master_ >= 0) {
      close(master_);
      master_ = -1;
    }
  }

  void Serve() {
    const int master = master_;
    std::vector<std::uint8_t> frame;
    std::uint8_t byte = 0;
    int frames = 0;
    for (;;) {
      if (read(master, &byte, 1) != 1) {
        return;
      }
      frame.push_back(byte);
      const std::size_t length = frame[0] == 0xEE || frame[0] == 0xEF ? 2 : 4;
      if (frame.size() < length) {
        continue;
      }
      const bool faulty = ++frames == atFrame_;
      {
        std::lock_guard<std::mutex> guard(mutex_);
        received_.push_back(frame);
      }
      std::vector<std::uint8_t> reply = Reply(frame);
      frame.clear();
      if (faulty) {
        switch (fault_) {
          case StandInFault::NoReply:
            continue;
          case StandInFault::Short:
            reply.pop_back();
            break;
          case StandInFault::OneStray:
            reply.push_back(0xA5);
            break;
          case StandInFault::ThreeStray:
            reply.insert(reply.end(), {0xA5, 0x5A, 0xA5});
            break;
          case StandInFault::Repeated: {
            const std::vector<std::uint8_t> once = reply;
            reply.insert(reply.end(), once.begin(), once.end());
            break;
          }
          case StandInFault::Garbage:
            reply.assign(reply.size(), 0x5A);
            break;
          case StandInFault::Late:
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            break;
          case StandInFault::Unplug:
            Unplug();
            return;
          default:
            break;
        }
      }
      if (write(master, reply.data(), reply.size()) != ssize_t(reply.size())) {
        return;
      }
    }
  }

  std::vector<std::uint8_t> Reply(const std::vector<std::uint8_t>& in) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (in.size() == 2) {
      if (in[0] == 0xEE) {
        sckValue_ = in[1];
      }
      return in;
    }
    const std::uint8_t previous = lastIn_;
    lastIn_ = in[3];
    const bool enable = in[0] == 0xAC && in[1] == 0x53;
    // The SCK value is 500 divided by the rate in kHz, 0 for 1 MHz: 10 kHz is 0x32.
    const bool tooFast = sckValue_ < 0x32;
    if (enable &&
        (fault_ == StandInFault::NeverSync || (fault_ == StandInFault::SlowClock && tooFast))) {
      return {0x00, 0x00, 0x00, 0x00};
    }
    return {previous, in[0], in[1], Execute(in)};
  }

  // The data byte of an instruction, carrying it out.
  std::uint8_t Execute(const std::vector<std::uint8_t>& in) {
    const int address = in[1] << 8 | in[2];
    switch (in[0]) {
      case 0x30:
        return in[2] < 3 ? signature_[in[2]] : 0xFF;
      case 0x50:
        return in[1] == 0x08 ? extended_ : low_;
      case 0x58:
        return in[1] == 0x08 ? high_ : lock_;
      case 0x20:
      case 0x28:
        return flash_[std::size_t(address % 4096) * 2 + (in[0] == 0x28 ? 1 : 0)];
      case 0xA0:
        return eeprom_[std::size_t(address % 512)];
      case 0xC0:
        eeprom_[std::size_t(address % 512)] = in[3];
        return in[2];
      case 0x40:
      case 0x48:
        page_[std::size_t(in[2] % 32) * 2 + (in[0] == 0x48 ? 1 : 0)] = in[3];
        return in[2];
      case 0x4C:
        for (std::size_t i = 0; i < page_.size(); ++i) {
          flash_[std::size_t(address % 4096) / 32 * 64 + i] &= page_[i];
        }
        page_.fill(0xFF);
        return in[2];
      case 0xF0:
        return fault_ == StandInFault::StuckBusy ? 0x01 : 0x00;
      case 0xAC:
        WriteConfiguration(in[1], in[3]);
        return in[2];
      default:
        return in[2];
    }
  }

  void WriteConfiguration(std::uint8_t which, std::uint8_t value) {
    switch (which) {
      case 0x80:
        flash_.fill(0xFF);
        eeprom_.fill(0xFF);
        lock_ = 0xFF;
        break;
      case 0xA0:
        low_ = value;
        break;
      case 0xA8:
        high_ = std::uint8_t((value & ~0x20) | (high_ & 0x20));  // SPIEN stays
        break;
      case 0xA4:
        extended_ = std::uint8_t(value | 0xF8);
        break;
      case 0xE0:
        lock_ = std::uint8_t(lock_ & (value | 0xC0));
        break;
    }
  }

  const StandInFault fault_;
  const int atFrame_;
  const std::array<std::uint8_t, 3> signature_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::thread peer_;
  std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> received_;
  std::uint8_t lastIn_ = 0x00;
  int sckValue_ = -1;  // the last SCK command's value; none since power-up
  std::array<std::uint8_t, 8192> flash_{};
  std::array<std::uint8_t, 512> eeprom_{};
  std::array<std::uint8_t, 64> page_{};
  std::uint8_t low_ = 0x62, high_ = 0xDF, extended_ = 0xF9, lock_ = 0xFF;
};

}  // namespace quintarel
