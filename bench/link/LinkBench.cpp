// SPDX-License-Identifier: MIT
// Frames per second through ProgrammerPort and the POSIX line, against the same exchange done
// with bare write and read calls; both over a pseudo-terminal whose other side echoes as a
// chip does.

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "link/PosixSerialLine.h"
#include "link/ProgrammerPort.h"
#include "operations/LinkFailureText.h"

namespace quintarel {
namespace {

constexpr int kBatchFrames = 250;
constexpr int kBatches = 200;

// A pseudo-terminal whose master side echoes every byte on a thread of its own, as the
// programmer answers every frame with as many bytes.
class EchoPty {
 public:
  EchoPty() {
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
      std::perror("openpty");
      std::exit(1);
    }
    path_ = name;
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    peer_ = std::thread([this] { Echo(); });
  }
  ~EchoPty() {
    close(slave_);  // the peer's read then fails and it ends
    peer_.join();
    close(master_);
  }
  EchoPty(const EchoPty&) = delete;
  EchoPty& operator=(const EchoPty&) = delete;

  int Slave() const { return slave_; }
  const std::string& Path() const { return path_; }

 private:
  // Answers as a chip's shift register does: every byte comes back one byte later, so a
  // frame's reply echoes its first two bytes where the link looks for them.
  void Echo() const {
    unsigned char bytes[64];
    unsigned char reply[64];
    unsigned char carried = 0;
    for (;;) {
      const ssize_t count = read(master_, bytes, sizeof bytes);
      if (count <= 0) {
        return;
      }
      reply[0] = carried;
      std::copy(bytes, bytes + count - 1, reply + 1);
      carried = bytes[count - 1];
      for (ssize_t sent = 0; sent < count;) {
        const ssize_t written = write(master_, reply + sent, std::size_t(count - sent));
        if (written <= 0) {
          return;
        }
        sent += written;
      }
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::thread peer_;
};

// Runs one batch of frames and adds the time it took.
template <typename ExchangeFrame>
void RunBatch(ExchangeFrame exchange, std::chrono::duration<double>& spent) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatchFrames; ++i) {
    if (!exchange(i)) {
      std::fprintf(stderr, "frame %d failed\n", i);
      std::exit(1);
    }
  }
  spent += std::chrono::steady_clock::now() - start;
}

bool BareExchange(int fd, int i) {
  unsigned char frame[4] = {0x20, 0x00, static_cast<unsigned char>(i), 0x00};
  if (write(fd, frame, 4) != 4) {
    return false;
  }
  for (std::size_t got = 0; got < 4;) {
    const ssize_t count = read(fd, frame + got, 4 - got);
    if (count <= 0) {
      return false;
    }
    got += std::size_t(count);
  }
  return true;
}

}  // namespace
}  // namespace quintarel

int main() {
  using namespace quintarel;
  EchoPty barePty;
  EchoPty linkPty;
  ProgrammerPort port;
  PosixLineOpener opener;
  OpenFailure failure;
  std::unique_ptr<SerialLine> line = opener.Open(linkPty.Path(), failure);
  if (!line) {
    const std::string reason = OpenFailureText(failure, OpenFailureWording::Reason);
    std::fprintf(stderr, "cannot open %s: %s\n", linkPty.Path().c_str(), reason.c_str());
    return 1;
  }
  port.Adopt(std::move(line));

  // Small batches alternate, so that both loops meet the same machine load.
  std::chrono::duration<double> bareTime{};
  std::chrono::duration<double> linkTime{};
  for (int batch = 0; batch < kBatches; ++batch) {
    RunBatch([&](int i) { return BareExchange(barePty.Slave(), i); }, bareTime);
    RunBatch(
        [&](int i) {
          return port.Transfer(FrameBuffer{0x20, 0x00, static_cast<std::uint8_t>(i), 0x00}, 4);
        },
        linkTime);
  }
  const double frames = double(kBatches) * kBatchFrames;
  const double bare = frames / bareTime.count();
  const double link = frames / linkTime.count();
  std::printf("bare write/read over a pty: %.0f frames/s\n", bare);
  std::printf("ProgrammerPort and PosixSerialLine over a pty: %.0f frames/s\n", link);
  std::printf("link/bare ratio: %.2f\n", link / bare);
  return 0;
}
