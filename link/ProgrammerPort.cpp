// SPDX-License-Identifier: MIT
#include "link/ProgrammerPort.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quintarel {

namespace {

TransferFailure FailureOf(const SerialLine& line, std::size_t read, std::size_t n) {
  if (line.Vanished()) {
    return TransferFailure::Vanished;
  }
  if (read == 0) {
    return TransferFailure::NoReply;
  }
  return read < n ? TransferFailure::Short : TransferFailure::NoEcho;
}

}  // namespace

void ProgrammerPort::Adopt(std::unique_ptr<SerialLine> line) {
  line_ = std::move(line);
  lost_ = false;
  if (line_) {
    NoteLineOpened(settings_, *line_);
  }
}

void ProgrammerPort::Close() {
  line_.reset();
  lost_ = false;
}

void ProgrammerPort::CloseAsLost() {
  line_.reset();
  lost_ = true;
}

void ProgrammerPort::DiscardStaleInput() {
  if (line_) {
    line_->DiscardInput();
  }
}

// One frame and its reply, the frame held back while anything waits unread: a reply sent twice
// whose copy were read as the next frame's reply would shift every reply after it by a frame,
// and consecutive reads of one memory echo alike.
bool ProgrammerPort::Exchange(std::size_t n) {
  SerialLine& line = *line_;
  if (line.InputWaiting()) {
    lastFailure_ = TransferFailure::StrayInput;
    line.DiscardInput();
    return false;
  }
  const FrameBuffer sent = frame_;
  ++framesSent_;
  // A short write makes the read ask for fewer bytes, so the transfer fails by the count.
  const std::size_t written = line.Write(frame_.data(), n);
  const std::size_t read = line.Read(frame_.data(), written, kReplyDeadline);
  const bool echoed = n != sent.size() || (frame_[1] == sent[0] && frame_[2] == sent[1]);
  if (read == n && echoed) {
    lastFailure_ = TransferFailure::None;
    return true;
  }
  lastFailure_ = FailureOf(line, read, n);
  line.DiscardInput();
  return false;
}

// Sends the settings the programmer owes; the instruction in the frame buffer stays as it was.
bool ProgrammerPort::RestoreSettings() {
  const FrameBuffer instruction = frame_;
  const struct {
    bool owed;
    std::uint8_t command;
    std::optional<std::uint8_t> value;
  } settingsToSend[] = {{settings_.sckOwed, kSckCommand, settings_.sck},
                        {settings_.voltageOwed, kVoltageCommand, settings_.voltage}};
  bool restored = true;
  for (const auto& setting : settingsToSend) {
    if (!setting.owed || !setting.value) {
      continue;
    }
    frame_[0] = setting.command;
    frame_[1] = *setting.value;
    if (!Exchange(2)) {
      if (lastFailure_ != TransferFailure::Vanished) {
        lastFailure_ = TransferFailure::SettingsNotRestored;
      }
      restored = false;
      break;
    }
    NoteSettingSent(settings_, setting.command, *setting.value, *line_);
  }
  frame_ = instruction;
  return restored;
}

bool ProgrammerPort::RefuseWhenCancelled() {
  if (!CancelRequested()) {
    return false;
  }
  lastFailure_ = TransferFailure::Cancelled;
  return true;
}

bool ProgrammerPort::Transfer(std::span<const std::uint8_t> leading, std::size_t n) {
  const bool fits = leading.size() <= frame_.size() && n <= frame_.size();
  if (leading.size() <= frame_.size()) {
    std::copy(leading.begin(), leading.end(), frame_.begin());
  }
  if (RefuseWhenCancelled()) {
    return false;
  }
  if (!line_ || !fits) {
    lastFailure_ = TransferFailure::NoPort;
    return false;
  }
  if (n == frame_.size() && settings_.AnyOwed() && !RestoreSettings()) {
    return false;
  }
  return Exchange(n);
}

bool ProgrammerPort::TransferSetting(std::uint8_t command, std::uint8_t value) {
  const std::uint8_t bytes[] = {command, value};
  if (!Transfer(bytes, 2)) {
    return false;
  }
  NoteSettingSent(settings_, command, value, *line_);
  return true;
}

void ProgrammerPort::SetBreak() {
  if (line_) {
    line_->SetBreak();
  }
}

void ProgrammerPort::ClearBreak() {
  if (line_) {
    line_->ClearBreak();
  }
}

}  // namespace quintarel
