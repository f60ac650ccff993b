// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devices/DeviceTable.h"
#include "emulator/EmulatedBoard.h"
#include "emulator/EmulatedChip.h"
#include "emulator/WireLog.h"
#include "link/Clock.h"
#include "link/SerialLine.h"

namespace quintarel {

// Faults on demand. Frame numbers count the frames of the whole run from 1.
struct EmulatorFaults {
  bool noPort = false;           // opening fails: no such device
  bool portHeld = false;         // opening fails: held by another program
  int shortReplyAtFrame = 0;     // that frame gets fewer bytes back than it sent
  int noReplyAtFrame = 0;        // that frame gets nothing back
  int unplugAtFrame = 0;         // from that frame on nothing comes back and opening fails
  int lateReplyAtFrame = 0;      // that frame's reply comes after the deadline, before the next one
  int garbageAtFrame = 0;        // that frame's reply is bytes no chip shifts out
  int strayBytesAfterFrame = 0;  // after that frame's reply, strayByteCount more bytes come
  int strayByteCount = 1;
  int repeatedReplyAtFrame = 0;  // that frame's reply is sent twice
  // Someone acts while that frame is on the wire (a user pressing Cancel, say): called once
  // the frame has arrived, before its reply goes back.
  int actionAtFrame = 0;
  std::function<void()> action;
};

// The programmer with an emulated chip behind it (or none: every reply byte 0xFF).
// It is a LineOpener: every opening gives a line to the same programmer and chip, which
// keep their state (SCK and voltage values, memories, fuses) across openings while it stays
// plugged in. Its lines tell the plugging-in they are open on as their instance.
class EmulatedProgrammer final : public LineOpener {
 public:
  // chip: the attached device, or null for a programmer without a chip; board: the clock
  // parts around it.
  EmulatedProgrammer(Clock& clock, const DeviceEntry* chip, const EmulatedBoard& board = {});
  ~EmulatedProgrammer() override;

  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override;

  EmulatedChip* Chip();  // null without a chip
  WireLog& Log();
  EmulatorFaults& Faults();
  std::optional<std::uint8_t> SckValue() const;      // last 0xEE value received
  std::optional<std::uint8_t> VoltageValue() const;  // last 0xEF value received
  bool LineOpen() const;
  // The frames of the whole run so far, as the fault frame numbers count them.
  int FramesSeen() const;
  // Plugged in again after an unplug: it opens and answers anew, as a new line instance, and
  // has forgotten its SCK and voltage values as at power-up; a line held from before stays
  // dead, as a tty of a device that went away does.
  void PlugIn();
  // Unplugged and plugged in again at once: a line held now is dead, and the programmer is
  // plugged in again as PlugIn has it.
  void Replug();

  // Log pauses of a VirtualClock into the wire log. The clock must outlive the programmer.
  void LogPausesOf(class VirtualClock& clock);
  // The wire log is kept unless switched off; the programs switch it off, since a long
  // session would grow it without bound.
  void SetLogging(bool on);

 private:
  friend class EmulatedLine;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quintarel
