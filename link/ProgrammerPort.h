// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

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

// The one record through which everything reaches the programmer.
struct ProgrammerPort {
  std::unique_ptr<SerialLine> handle;   // the port, or none
  bool openedOnDemand = false;          // set exactly while handle is set
  std::array<std::uint8_t, 4> frame{};  // every frame is built here and its reply lands here
  TransferFailure lastFailure = TransferFailure::None;  // of the last transfer
  // Set from any thread (a Cancel button, a signal handler) to stop the operation at its next
  // frame: from then on every transfer fails, nested operations' too, until the front end
  // clears it as the user starts the next operation.
  std::atomic<bool> cancelRequested{false};
  std::uint64_t framesSent = 0;  // every frame written, for a front end that tells the count
  ProgrammerSettings settings;   // kept across openings, to be sent again after a re-plug
};

// How long a frame's reply may take before the transfer counts as failed.
inline constexpr std::chrono::milliseconds kReplyDeadline{1000};

// Writes the first n bytes of the frame buffer, then reads as many as were written back into
// the same bytes. True exactly when n bytes came back and, for a four-byte instruction, the
// second and third of them echo the first and second sent, as the chip shifts them out; a
// failed reply leaves what arrived. Fails without a port, for n beyond the buffer and, sending
// nothing, once a cancel was requested. Fails too, sending nothing, when input was waiting
// before the frame (StrayInput), so that no reply ever answers a later frame. A four-byte frame
// is preceded by the SCK and voltage commands the programmer owes (settings); when one of them
// fails, so does the transfer (SettingsNotRestored, or Vanished), the instruction unsent and
// still in the buffer. Each frame written counts in framesSent. After a failure the line's
// unread input is discarded and lastFailure says why.
bool TransferFrame(ProgrammerPort& port, std::size_t n);

// Break set releases the target's RESET, break cleared holds it. Without a port they do nothing.
void SetBreak(ProgrammerPort& port);
void ClearBreak(ProgrammerPort& port);

// Closes the port and clears the opened-on-demand flag; without a port it does nothing.
void ClosePort(ProgrammerPort& port);

}  // namespace quintarel
