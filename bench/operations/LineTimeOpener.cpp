// SPDX-License-Identifier: MIT
#include "bench/operations/LineTimeOpener.h"

#include "link/ForwardingLine.h"

namespace quintarel {
namespace {

using SteadyTime = std::chrono::steady_clock;

class TimedLine final : public ForwardingLine {
 public:
  TimedLine(std::unique_ptr<SerialLine> line, std::chrono::nanoseconds& spent)
      : ForwardingLine(std::move(line)), spent_(spent) {}

  std::size_t Write(const std::uint8_t* data, std::size_t n) override {
    const auto start = SteadyTime::now();
    const std::size_t written = ForwardingLine::Write(data, n);
    spent_ += SteadyTime::now() - start;
    return written;
  }
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override {
    const auto start = SteadyTime::now();
    const std::size_t got = ForwardingLine::Read(data, n, timeout);
    spent_ += SteadyTime::now() - start;
    return got;
  }

 private:
  std::chrono::nanoseconds& spent_;
};

}  // namespace

std::unique_ptr<SerialLine> LineTimeOpener::Open(const std::string& name, OpenFailure& failure) {
  std::unique_ptr<SerialLine> line = posix_.Open(name, failure);
  if (!line) {
    return nullptr;
  }
  return std::make_unique<TimedLine>(std::move(line), spent_);
}

}  // namespace quintarel
