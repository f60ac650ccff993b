#pragma once

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace quintarel {

// A serial port with a programmer and a chip of the given signature behind it, played on the
// master side of a pseudo-terminal: the program opens the slave by its path, as it would open
// /dev/ttyACM0. The chip synchronises and answers signature reads; every other instruction
// reads 0xFF. The test holds the slave open, so that the peer outlives the program's openings.
class ForeignChipPort {
 public:
  explicit ForeignChipPort(std::array<std::uint8_t, 3> signature) : signature_(signature) {
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
      return;
    }
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    path_ = name;
    peer_ = std::thread([this] { Answer(); });
  }
  ~ForeignChipPort() {
    if (slave_ >= 0) {
      close(slave_);  // with the program gone, the peer's next read fails and it ends
    }
    if (peer_.joinable()) {
      peer_.join();
    }
    if (master_ >= 0) {
      close(master_);
    }
  }
  ForeignChipPort(const ForeignChipPort&) = delete;
  ForeignChipPort& operator=(const ForeignChipPort&) = delete;

  const std::string& Path() const { return path_; }

 private:
  // The programmer's own commands (EE, EF) are two bytes; chip instructions four.
  void Answer() {
    std::vector<std::uint8_t> frame;
    std::uint8_t byte = 0;
    while (read(master_, &byte, 1) == 1) {
      frame.push_back(byte);
      const std::size_t length = frame[0] == 0xEE || frame[0] == 0xEF ? 2 : 4;
      if (frame.size() == length) {
        const std::vector<std::uint8_t> reply = Reply(frame);
        if (write(master_, reply.data(), reply.size()) != ssize_t(reply.size())) {
          return;
        }
        frame.clear();
      }
    }
  }

  std::vector<std::uint8_t> Reply(const std::vector<std::uint8_t>& frame) const {
    if (frame.size() == 2) {
      return frame;
    }
    if (frame[0] == 0xAC && frame[1] == 0x53) {
      return {0x00, 0xAC, 0x53, 0x00};
    }
    if (frame[0] == 0x30 && frame[2] < 3) {
      return {0x00, 0x30, 0x00, signature_[frame[2]]};
    }
    return {0xFF, 0xFF, 0xFF, 0xFF};
  }

  std::array<std::uint8_t, 3> signature_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::thread peer_;
};

}  // namespace quintarel
