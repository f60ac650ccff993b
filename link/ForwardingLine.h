// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "link/SerialLine.h"

namespace quintarel {

// A line that hands every call to the line it wraps; a wrapper overrides only what it adds to.
class ForwardingLine : public SerialLine {
 public:
  explicit ForwardingLine(std::unique_ptr<SerialLine> line) : line_(std::move(line)) {}

  std::size_t Write(const std::uint8_t* data, std::size_t n) override {
    return line_->Write(data, n);
  }
  std::size_t Read(std::uint8_t* data, std::size_t n, std::chrono::milliseconds timeout) override {
    return line_->Read(data, n, timeout);
  }
  void SetBreak() override { line_->SetBreak(); }
  void ClearBreak() override { line_->ClearBreak(); }
  void DiscardInput() override { line_->DiscardInput(); }
  bool InputWaiting() override { return line_->InputWaiting(); }
  bool Vanished() const override { return line_->Vanished(); }
  std::optional<LineInstance> Instance() const override { return line_->Instance(); }

 protected:
  // Closes the wrapped line now, for a wrapper whose own work at its end comes after the close.
  void CloseWrapped() { line_.reset(); }

 private:
  std::unique_ptr<SerialLine> line_;
};

}  // namespace quintarel
