// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "link/ProgrammerSettings.h"
#include "link/SerialLine.h"

namespace quintarel {

// Why the last transfer failed.
enum class TransferFailure {
  None,
  NoPort,      // no port is held
  NoReply,     // not one byte came back within the deadline
  Short,       // fewer bytes came back than were sent
  NoEcho,      // a four-byte reply without the chip's echo of the first two bytes
  Vanished,    // the programmer is gone
  Cancelled,   // the user stopped the operation; nothing more is sent until it is cleared
  StrayInput,  // bytes were waiting before the frame was sent: a reply sent twice, or noise
  SettingsNotRestored,  // a programmer plugged in again did not take its SCK or voltage again
};

// How long a frame's reply may take before the transfer counts as failed.
inline constexpr std::chrono::milliseconds kReplyDeadline{1000};

// Every frame is built in the port's frame buffer, and its reply lands there.
using FrameBuffer = std::array<std::uint8_t, 4>;

// The one record through which everything reaches the programmer. Its state changes only
// through its own operations: a line is held from Adopt to Close, the last failure is that of
// its own last transfer, and the SCK and voltage values it keeps are those the programmer
// answered.
class ProgrammerPort {
 public:
  ProgrammerPort() = default;
  ProgrammerPort(const ProgrammerPort&) = delete;
  ProgrammerPort& operator=(const ProgrammerPort&) = delete;

  // Holds line, just opened for an operation, in place of any line held before. A line on
  // another plugging-in of the programmer than the last settings were sent over owes them
  // again (ProgrammerSettings).
  void Adopt(std::unique_ptr<SerialLine> line);
  // Lets the line go; without one it does nothing.
  void Close();
  // Lets the line go as lost (a port kept open whose programmer vanished, or whose operation
  // was cancelled): the next operation opens the port again. Marks it lost with no line, too.
  void CloseAsLost();

  bool IsOpen() const { return line_ != nullptr; }
  // The bracket's flag: every line the port holds was opened on demand by an operation, so it
  // is set exactly while a line is held.
  bool OpenedOnDemand() const { return IsOpen(); }
  // Closed as lost, and not opened since.
  bool LineLost() const { return lost_; }
  // The held line's programmer is gone; false without a line.
  bool LineVanished() const { return line_ != nullptr && line_->Vanished(); }
  // What came after the last frames answers none of the next: discarded, when a line is held.
  void DiscardStaleInput();

  // Puts leading in the first bytes of the frame buffer (the rest stays as the last reply left
  // it), writes the buffer's first n bytes, then reads as many as were written back into the
  // same bytes. True exactly when n bytes came back and, for a four-byte instruction, the
  // second and third of them echo the first and second sent, as the chip shifts them out; a
  // failed reply leaves what arrived. Fails without a port, for n or leading beyond the buffer
  // and, sending nothing, once a cancel was requested. Fails too, sending nothing, when input
  // was waiting before the frame (StrayInput), so that no reply ever answers a later frame. A
  // four-byte frame is preceded by the SCK and voltage commands the programmer owes; when one
  // of them fails, so does the transfer (SettingsNotRestored, or Vanished), the instruction
  // unsent and still in the buffer. Each frame written counts in FramesSent(). After a failure
  // the line's unread input is discarded and LastFailure() says why.
  bool Transfer(std::span<const std::uint8_t> leading, std::size_t n);
  // One of the programmer's own two-byte commands (kSckCommand or kVoltageCommand); its value,
  // once answered, is kept to be sent again after a re-plug.
  bool TransferSetting(std::uint8_t command, std::uint8_t value);
  // The frame buffer as the last transfer left it: the reply, or what arrived of it.
  const FrameBuffer& Reply() const { return frame_; }
  TransferFailure LastFailure() const { return lastFailure_; }
  // Every frame written, for a front end that tells the count.
  std::uint64_t FramesSent() const { return framesSent_; }

  // Once a cancel was requested: true, and the last failure says Cancelled, as for a transfer
  // refused. For the bracket, so that an operation that does not start says why.
  bool RefuseWhenCancelled();

  // Break set releases the target's RESET, break cleared holds it. Without a port they do
  // nothing.
  void SetBreak();
  void ClearBreak();

  // Asked from any thread (a Cancel button, a signal handler) to stop the operation at its
  // next frame: from then on every transfer fails, nested operations' too, until the front end
  // clears it as the user starts the next operation.
  void Cancel() { cancelRequested_.store(true); }
  void ClearCancel() { cancelRequested_.store(false); }
  bool CancelRequested() const { return cancelRequested_.load(); }
  // The flag itself, for a signal handler, which can reach only a lock-free atomic.
  std::atomic<bool>& CancelFlag() { return cancelRequested_; }

 private:
  bool Exchange(std::size_t n);
  bool RestoreSettings();

  std::unique_ptr<SerialLine> line_;  // the port, or none
  bool lost_ = false;                 // closed as lost, and not opened since
  FrameBuffer frame_{};
  TransferFailure lastFailure_ = TransferFailure::None;  // of the last transfer
  std::atomic<bool> cancelRequested_{false};
  std::uint64_t framesSent_ = 0;
  ProgrammerSettings settings_;  // kept across openings, to be sent again after a re-plug
};

}  // namespace quintarel
