// SPDX-License-Identifier: MIT
#include "emulator/WireLog.h"

#include <cstdio>

namespace quintarel {
namespace {

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) {
      text += ' ';
    }
    text += digits;
  }
  return text;
}

std::string LineOf(const WireEvent& event) {
  switch (event.kind) {
    case WireEvent::Kind::Open:
      return "open";
    case WireEvent::Kind::OpenRefused:
      return "open refused";
    case WireEvent::Kind::Close:
      return "close";
    case WireEvent::Kind::SetBreak:
      return "break set";
    case WireEvent::Kind::ClearBreak:
      return "break clear";
    case WireEvent::Kind::Pause:
      return "pause " + std::to_string(event.pauseMs);
    case WireEvent::Kind::Frame:
      return HexBytes(event.sent) + " -> " +
             (event.reply.empty() ? "nothing" : HexBytes(event.reply)) +
             (event.undefined ? " (undefined)" : "");
  }
  return {};
}

}  // namespace

std::vector<std::vector<std::uint8_t>> WireLog::SentFrames() const {
  std::vector<std::vector<std::uint8_t>> frames;
  for (const WireEvent& event : events_) {
    if (event.kind == WireEvent::Kind::Frame) {
      frames.push_back(event.sent);
    }
  }
  return frames;
}

std::vector<std::string> WireLog::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(events_.size());
  for (const WireEvent& event : events_) {
    lines.push_back(LineOf(event));
  }
  return lines;
}

}  // namespace quintarel
