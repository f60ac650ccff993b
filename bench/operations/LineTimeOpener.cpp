// SPDX-License-Identifier: MIT
#include "bench/operations/LineTimeOpener.h"

namespace quintarel {
namespace {

using SteadyTime = std::chrono::steady_clock;

class TimedLine final : public SerialLine {
 public:
  TimedLine(std::unique_ptr<SerialLine> line, std::chrono::nanoseconds& spent)
      : line_(std::move(line)), spent_(spent) {}

  std::size_t Write(const std::uint8_t* data, std::size_t n) override {
    const auto start = SteadyTime::now();
    const std::size_t written = line_->Write(data, n);
    spent_ += SteadyTime::now() - start;
    return written;
  }
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override {
    const auto start = SteadyTime::now();
    const std::size_t got = line_->Read(data, n, timeout);
    spent_ += SteadyTime::now() - start;
    return got;
  }
  void SetBreak() override { line_->SetBreak(); }
  void ClearBreak() override { line_->ClearBreak(); }
  void DiscardInput() override { line_->DiscardInput(); }
  bool Vanished() const override { return line_->Vanished(); }

 private:
  std::unique_ptr<SerialLine> line_;
  std::chrono::nanoseconds& spent_;
};

}  // namespace

std::unique_ptr<SerialLine> LineTimeOpener::Open(const std::string& name, std::string& reason) {
  std::unique_ptr<SerialLine> line = posix_.Open(name, reason);
  if (!line) {
    return nullptr;
  }
  return std::make_unique<TimedLine>(std::move(line), spent_);
}

}  // namespace quintarel
