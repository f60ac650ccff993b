// SPDX-License-Identifier: MIT
#pragma once

#include <pty.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quintarel {

// A pseudo-terminal whose master side is played by a peer thread; the line under test opens
// the slave by its path, as it would open /dev/ttyACM0.
class PtyPair {
 public:
  PtyPair() {
    int slave = -1;
    char name[128] = {};
    if (openpty(&master_, &slave, name, nullptr, nullptr) == 0) {
      close(slave);
      path_ = name;
    }
  }
  ~PtyPair() {
    JoinPeer();
    CloseMaster();
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& Path() const { return path_; }
  int Master() const { return master_; }

  // Runs the peer on its own thread; it gets the master descriptor.
  void StartPeer(std::function<void(PtyPair&)> peer) {
    peer_ = std::thread([this, peer = std::move(peer)] { peer(*this); });
  }

  // Waits until the peer has played its part.
  void JoinPeer() {
    if (peer_.joinable()) {
      peer_.join();
    }
  }

  // Reads exactly n bytes from the master side; fewer when the line closed.
  std::vector<std::uint8_t> Receive(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    std::size_t got = 0;
    while (got < n) {
      const ssize_t count = read(master_, bytes.data() + got, n - got);
      if (count <= 0) {
        break;
      }
      got += std::size_t(count);
    }
    bytes.resize(got);
    return bytes;
  }

  void Send(const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t count = write(master_, bytes.data() + sent, bytes.size() - sent);
      if (count <= 0) {
        return;
      }
      sent += std::size_t(count);
    }
  }

  void CloseMaster() {
    if (master_ >= 0) {
      close(master_);
      master_ = -1;
    }
  }

 private:
  int master_ = -1;
  std::string path_;
  std::thread peer_;
};

}  // namespace quintarel
